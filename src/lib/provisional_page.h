#pragma once
// Shown until the front end is embedded: proves the window and the bridge are alive.
namespace quarn {

inline constexpr const char* kProvisionalPage = R"HTML(<!doctype html>
<html lang="pt-BR">
<head>
<meta charset="utf-8">
<title>Velora Desk</title>
<style>
  body { font-family: sans-serif; display: flex; align-items: center; justify-content: center;
         height: 100vh; margin: 0; background: #f4f6f8; color: #1a202c; }
  main { text-align: center; }
</style>
</head>
<body>
<main>
  <h1>Velora Desk</h1>
  <p id="status">Iniciando…</p>
</main>
<script>
  window.__quarnBridge.invoke('greet', { name: 'Velora Desk' })
    .then(function (text) { document.getElementById('status').textContent = text; })
    .catch(function (error) { document.getElementById('status').textContent = String(error); });
</script>
</body>
</html>
)HTML";

}  // namespace quarn
