// Gives every body cell of a table its column's head as `data-head`, kept
// up to date as rows come and go and heads change (the unit in a head), so
// that a narrow screen can show the table as one card a row, each box under
// its own head (style.css).
export function keepColumnHeads(table: HTMLTableElement): void {
  const label = () => {
    const heads = [...(table.tHead?.rows[0]?.cells ?? [])].map(
      (cell) => cell.textContent?.trim() ?? '',
    );
    for (const body of table.tBodies) {
      for (const row of body.rows) {
        [...row.cells].forEach((cell, column) => {
          const head = cell.tagName === 'TD' ? heads[column] : undefined;
          if (head && cell.dataset.head !== head) cell.dataset.head = head;
        });
      }
    }
  };
  new MutationObserver(label).observe(table, {
    childList: true,
    subtree: true,
    characterData: true,
  });
  label();
}
