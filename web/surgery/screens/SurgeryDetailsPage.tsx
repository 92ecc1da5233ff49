import { Box } from '@web/foundation/ui';
import { useSearchParams } from 'react-router';
import { T } from '@web/foundation';
import { BackBar } from '@web/frame';
import { SurgeryDetailsWithFilter } from '../components/SurgeryDetails';

export function SurgeryDetailsPage() {
  const [params] = useSearchParams();
  const id = Number(params.get('id'));
  return (
    <Box w="full" p="6">
      <BackBar title={T('surgery:details')} />
      <SurgeryDetailsWithFilter id={Number.isFinite(id) ? id : 0} />
    </Box>
  );
}
