// Stands in for the host's bridge object in Chromium. Each call goes to the test through the
// exposed function, which scripts the reply; the calls are also kept on the page.
(() => {
  const calls = [];
  Object.defineProperty(window, '__quarnBridgeCalls', { value: calls });
  window.__quarnBridge = {
    invoke(cmd, args = {}, options) {
      calls.push({ cmd, args, options });
      return window
        .__quarnFakeBridgeCall(cmd, args)
        .then((reply) => (reply.ok ? reply.value : Promise.reject(reply.error)));
    },
  };
})();
