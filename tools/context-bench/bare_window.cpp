// The floor of the start-up benchmark: a bare GTK + WebKitGTK window serving a built page
// folder from memory under its own secure scheme. Prints QUARN-LOAD-FINISHED when the page has
// loaded, then keeps running until it is closed or killed.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Filled in main before the loop starts and left unchanged afterwards, because serve hands out
// streams that point straight into these strings.
std::map<std::string, std::string> files;

// Any other extension, or none, counts as HTML, and the comparison is by case. The script type
// matters: web engines refuse module scripts that are not served as JavaScript.
const char* type_of(const std::string& path) {
  auto ext = fs::path(path).extension().string();
  if (ext == ".js" || ext == ".mjs") return "text/javascript";
  if (ext == ".css") return "text/css";
  if (ext == ".svg") return "image/svg+xml";
  if (ext == ".png") return "image/png";
  if (ext == ".jpg") return "image/jpeg";
  if (ext == ".json") return "application/json";
  return "text/html";
}

void serve(WebKitURISchemeRequest* request, gpointer) {
  std::string path = webkit_uri_scheme_request_get_path(request);
  auto it = files.find(path);
  // An unknown path gets the start page, which main has made sure exists. The type comes from the
  // entry found, not from the request: a missing "/a/7.json" is answered as text/html.
  if (it == files.end()) it = files.find("/index.html");
  // The bytes are not copied, and the null argument means that nothing is freed when the stream
  // ends.
  GInputStream* stream = g_memory_input_stream_new_from_data(it->second.data(), it->second.size(), nullptr);
  webkit_uri_scheme_request_finish(request, stream, static_cast<gint64>(it->second.size()),
                                   type_of(it->first));
  g_object_unref(stream);
}

void on_load(WebKitWebView*, WebKitLoadEvent event, gpointer) {
  if (event != WEBKIT_LOAD_FINISHED) return;
  std::printf("QUARN-LOAD-FINISHED\n");
  // Standard output into a pipe is buffered in full, so without the flush a waiting reader would
  // not see the line.
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <built page folder>\n", argv[0]);
    return 2;
  }
  for (const auto& e : fs::recursive_directory_iterator(argv[1])) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    // Keys take the form of URI paths: for the folder "dist", "dist/assets/app.js" becomes
    // "/assets/app.js".
    files["/" + fs::relative(e.path(), argv[1]).generic_string()] = s.str();
  }
  if (!files.count("/index.html")) {
    std::fprintf(stderr, "no index.html in %s\n", argv[1]);
    return 2;
  }
  if (!gtk_init_check(nullptr, nullptr)) {
    std::fprintf(stderr, "cannot open a display\n");
    return 1;
  }
  WebKitWebContext* context = webkit_web_context_new();
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  // The scheme is set up on the context before the view loads anything, so the first request
  // already finds its handler.
  webkit_security_manager_register_uri_scheme_as_secure(security, "bare");
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, "bare");
  webkit_web_context_register_uri_scheme(context, "bare", serve, nullptr, nullptr);
  GtkWidget* view = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, nullptr));
  // Connected before the load begins, so that its end cannot be missed.
  g_signal_connect(view, "load-changed", G_CALLBACK(on_load), nullptr);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 800, 600);
  gtk_container_add(GTK_CONTAINER(window), view);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), "bare://localhost/index.html");
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
