import { kitDetailTabs, TabsPage } from '@web/controls';
import { AppDialog, NotFoundPage } from '@web/frame';
import { useNavigation } from '@web/foundation';
import { useSearchParams } from 'react-router';

/** The id of a detail route's query, or undefined when it is not a whole number. */
export function idParameter(text: string | null): number | undefined {
  if (text === null || !/^\d+$/.test(text.trim())) return undefined;
  return Number(text);
}

export function DashboardKitDetailsPage() {
  const [params] = useSearchParams();
  const { goBack } = useNavigation();
  const id = idParameter(params.get('id'));
  // Without a usable id there is no kit to ask for.
  if (id === undefined) return <NotFoundPage />;
  return (
    // No back icon either: the dialog's empty header would only push the kit and its items down.
    <AppDialog open noCloseIcon noBackIcon animation={false} noConfirmButton onClose={goBack}>
      <TabsPage noFooter onClose={goBack} position="relative" h="auto" tabs={kitDetailTabs(id)} />
    </AppDialog>
  );
}
