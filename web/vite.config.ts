// The page's build: one classic (non-module) script and one style sheet
// beside index.html, relative paths, the service worker with the list of
// files it keeps for offline use, and the icons from assets/.
//
// Why a classic script: Chromium refuses ES module scripts loaded from
// file:// (their fetch is a CORS request, and a file has no origin), so a
// page opened from a folder would stay blank. A classic script and a style
// sheet without `crossorigin` load from file:// as from any host. The core
// module is bundled into that script, WebAssembly and all, so nothing is
// fetched at run time.
import { createHash } from 'node:crypto';
import { existsSync, readFileSync, readdirSync, statSync, writeFileSync } from 'node:fs';
import { dirname, join, relative, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { defineConfig, type Plugin } from 'vite';

const here = dirname(fileURLToPath(import.meta.url));
const repo = resolve(here, '..');
const coreModule = process.env.QUELLAR_CORE_MJS ?? resolve(repo, 'build-wasm/web/quellar-core.mjs');
const coreWasm = coreModule.replace(/\.mjs$/, '.wasm');
const icons = ['quellar.svg', 'quellar-128.png'];

// The module 'quellar-core-files' (core/quellar-core-files.d.ts): the two
// copies of the core's WebAssembly as files of the build, and their
// addresses. Returns the plugin and a function that tells, once the bundle
// is written, the embedded copy's file name.
function coreFiles(): { plugin: Plugin; embeddedFile: () => string } {
  const id = '\0quellar-core-files';
  let embeddedRef = '';
  let embeddedName = '';
  const plugin: Plugin = {
    name: 'quellar-core-files',
    resolveId: (source) => (source === 'quellar-core-files' ? id : undefined),
    load(loaded) {
      if (loaded !== id) return undefined;
      const wasm = readFileSync(coreWasm);
      const wasmRef = this.emitFile({ type: 'asset', name: 'quellar-core.wasm', source: wasm });
      const gzipped = gzipSync(wasm, { level: 9 }).toString('base64');
      embeddedRef = this.emitFile({
        type: 'asset',
        name: 'quellar-core-embedded.js',
        source: `self.quellarCoreWasmGzip = '${gzipped}';\n`,
      });
      return (
        `export const wasmUrl = import.meta.ROLLUP_FILE_URL_${wasmRef};\n` +
        `export const embeddedUrl = import.meta.ROLLUP_FILE_URL_${embeddedRef};\n`
      );
    },
    generateBundle() {
      embeddedName = this.getFileName(embeddedRef);
    },
  };
  return { plugin, embeddedFile: () => embeddedName };
}

// Turns Vite's module script and its crossorigin attributes into a deferred
// classic script, and has the browser fetch the core's WebAssembly while
// it reads the page (a preload that src/wasm.ts's fetch takes over: the
// same address, mode and credentials).
function classicScript(): Plugin {
  return {
    name: 'quellar-classic-script',
    enforce: 'post',
    transformIndexHtml: {
      order: 'post',
      handler(html, context) {
        const wasm = Object.values(context.bundle ?? {}).find((file) =>
          file.fileName.endsWith('.wasm'),
        );
        const preload = wasm
          ? `<link rel="preload" href="./${wasm.fileName}" as="fetch" type="application/wasm" crossorigin>\n    `
          : '';
        return html
          .replace(/<script type="module" crossorigin src=/g, `${preload}<script defer src=`)
          .replace(/<link rel="stylesheet" crossorigin href=/g, '<link rel="stylesheet" href=');
      },
    },
  };
}

// Copies the app icons from assets/ and writes sw.js: web/sw.js with the
// list of every file in the output but `left()` (a file the worker need not
// keep) and a cache name from their contents.
function iconsAndServiceWorker(left: () => string): Plugin {
  let outDir = '';
  return {
    name: 'quellar-icons-and-service-worker',
    configResolved(config) {
      outDir = resolve(config.root, config.build.outDir);
    },
    generateBundle() {
      for (const name of icons) {
        this.emitFile({
          type: 'asset',
          fileName: `icons/${name}`,
          source: readFileSync(resolve(repo, 'assets', name)),
        });
      }
    },
    closeBundle() {
      const files: string[] = [];
      const walk = (folder: string) => {
        for (const name of readdirSync(folder).sort()) {
          const path = join(folder, name);
          if (statSync(path).isDirectory()) walk(path);
          else if (name !== 'sw.js' && relative(outDir, path) !== left())
            files.push(relative(outDir, path));
        }
      };
      walk(outDir);
      const hash = createHash('sha256');
      for (const file of files) hash.update(file).update(readFileSync(join(outDir, file)));
      const version = `quellar-${hash.digest('hex').slice(0, 16)}`;
      const list = ['./', ...files.map((f) => `./${f}`)];
      const worker = readFileSync(resolve(here, 'sw.js'), 'utf8')
        .replace('__QUELLAR_CACHE__', version)
        .replace('["__QUELLAR_FILES__"]', JSON.stringify(list));
      writeFileSync(join(outDir, 'sw.js'), worker);
    },
  };
}

export default defineConfig(() => {
  for (const file of [coreModule, coreWasm]) {
    if (!existsSync(file)) {
      throw new Error(
        `O módulo do núcleo não foi encontrado em ${file}: construa-o antes ` +
          '(scripts/build-wasm) ou diga onde está em QUELLAR_CORE_MJS.',
      );
    }
  }
  const files = coreFiles();
  return {
    base: './',
    resolve: { alias: { 'quellar-core': coreModule } },
    plugins: [classicScript(), files.plugin, iconsAndServiceWorker(files.embeddedFile)],
    build: {
      outDir: 'dist',
      emptyOutDir: true,
      target: 'es2020',
      modulePreload: false,
      // One style sheet linked from the page (split, it would be injected by the
      // script, and the page would show unstyled until the script ran).
      cssCodeSplit: false,
      // The diagram is small: inline, one request fewer.
      assetsInlineLimit: 16384,
      chunkSizeWarningLimit: 2048,
      rollupOptions: {
        output: { format: 'iife' as const, inlineDynamicImports: true },
      },
    },
  };
});
