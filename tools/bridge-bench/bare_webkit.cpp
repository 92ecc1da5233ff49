// The floor of the bridge benchmark: a bare WebKitGTK window whose script-message handler
// answers the greeting at once, with nothing between the page and the reply. It shows the
// benchmark page (argument 1) with a minimal __quarnBridge over that handler.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// `cmd` is dropped and only the name is sent, so any command is answered with the greeting. invoke
// returns the promise that postMessage gives, which settles with the handler's reply.
constexpr const char* kShim = R"JS(
window.__quarnBridge = {
  invoke: (cmd, args) => window.webkit.messageHandlers.bare.postMessage(args.name),
};
)JS";

gboolean on_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply, gpointer) {
  // The string is a fresh allocation owned here, so it is freed once `text` holds a copy.
  gchar* name = jsc_value_to_string(value);
  const std::string text = std::string("Hello, ") + name + "! You've been greeted from C++!";
  g_free(name);
  // A JavaScript value belongs to a context, so the answer is created in that of the incoming
  // message.
  JSCValue* answer = jsc_value_new_string(jsc_value_get_context(value), text.c_str());
  webkit_script_message_reply_return_value(reply, answer);
  g_object_unref(answer);
  // TRUE tells WebKit that the reply is taken care of here.
  return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || !gtk_init_check(nullptr, nullptr)) return 2;
  std::ifstream in(argv[1]);
  std::stringstream page;
  page << in.rdbuf();

  WebKitUserContentManager* content = webkit_user_content_manager_new();
  WebKitUserScript* shim =
      webkit_user_script_new(kShim, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(content, shim);
  // The content manager keeps its own reference, so this one can go at once.
  webkit_user_script_unref(shim);
  // Connected before the handler is registered, so no message can arrive unheard. "bare" must be
  // the same here, in the registration and in kShim.
  g_signal_connect(content, "script-message-with-reply-received::bare", G_CALLBACK(on_message), nullptr);
  webkit_user_content_manager_register_script_message_handler_with_reply(content, "bare", nullptr);

  WebKitSettings* settings = webkit_settings_new();
  webkit_settings_set_enable_write_console_messages_to_stdout(settings, TRUE);
  // The content manager can only be set while the view is being constructed, hence g_object_new.
  auto* view = WEBKIT_WEB_VIEW(
      g_object_new(WEBKIT_TYPE_WEB_VIEW, "user-content-manager", content, "settings", settings, nullptr));
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 800, 600);
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  webkit_web_view_load_html(view, page.str().c_str(), "http://bench.localhost/");
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
