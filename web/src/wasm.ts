// The core's WebAssembly, compiled and instantiated for the module's
// instantiateWasm hook. Served over http it is quellar-core.wasm, fetched
// as soon as this file runs and compiled while it streams. Where no fetch
// can work (a page opened from disk: file:// has no origin) or the fetch
// fails, the build's embedded copy is loaded by a classic script, which a
// file:// page may load, and gunzipped in the browser.
import { embeddedUrl, wasmUrl } from 'quellar-core-files';

declare global {
  interface Window {
    quellarCoreWasmGzip?: string;
  }
}

type Instantiated = WebAssembly.WebAssemblyInstantiatedSource;

const fetched: Promise<Response> | undefined =
  location.protocol === 'file:' ? undefined : fetch(wasmUrl);
fetched?.catch(() => {}); // a failure is handled where it is awaited

// The embedded copy's script, loaded once.
function embeddedText(): Promise<string> {
  return new Promise((resolve, reject) => {
    if (window.quellarCoreWasmGzip) {
      resolve(window.quellarCoreWasmGzip);
      return;
    }
    const script = document.createElement('script');
    script.src = embeddedUrl;
    script.onload = () =>
      window.quellarCoreWasmGzip
        ? resolve(window.quellarCoreWasmGzip)
        : reject(new Error(`${embeddedUrl} não trouxe o módulo`));
    script.onerror = () => reject(new Error(`${embeddedUrl} não pôde ser lido`));
    document.head.append(script);
  });
}

async function embeddedBytes(): Promise<ArrayBuffer> {
  const text = await embeddedText();
  const gzipped = Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
  const stream = new Blob([gzipped]).stream().pipeThrough(new DecompressionStream('gzip'));
  return new Response(stream).arrayBuffer();
}

async function streamed(imports: WebAssembly.Imports): Promise<Instantiated | undefined> {
  if (!fetched) return undefined;
  let response: Response;
  try {
    response = await fetched;
  } catch {
    return undefined;
  }
  if (!response.ok) return undefined;
  // A server that does not call it application/wasm still serves the bytes.
  if (response.headers.get('content-type') !== 'application/wasm') {
    return WebAssembly.instantiate(await response.arrayBuffer(), imports);
  }
  return WebAssembly.instantiateStreaming(response, imports);
}

// The instance made with `imports` (the module's), and its module.
export async function instantiateCore(imports: WebAssembly.Imports): Promise<Instantiated> {
  return (await streamed(imports)) ?? WebAssembly.instantiate(await embeddedBytes(), imports);
}
