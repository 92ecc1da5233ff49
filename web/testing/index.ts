// The one import point of the page's unit tests.
export { installBridge, installedBridge, removeBridge, type BridgeHandler, type FakeBridge } from './bridge';
export { memoryDraftStore } from './drafts';
export { deferred, signedInAt, type SignInOptions } from './fixtures';
export { loadPage } from './loadPage';
export { readerListening, renderPage, routesSettled, testServerAddress, type PageOptions } from './render';
export { activeServer, setUpPageServer, type PageServer } from './server';
