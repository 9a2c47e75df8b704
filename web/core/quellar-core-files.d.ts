// Where the page finds the core's WebAssembly (a module the page's build
// makes, web/vite.config.ts): the addresses of the build's two copies,
// relative to the page's script.

// quellar-core.wasm as it is built, served as application/wasm and kept by
// the service worker.
export const wasmUrl: string;
// A classic script that sets `self.quellarCoreWasmGzip` to the same bytes
// gzipped, in base64: for a page opened from disk (file://), where no fetch
// works. The service worker does not keep it.
export const embeddedUrl: string;
