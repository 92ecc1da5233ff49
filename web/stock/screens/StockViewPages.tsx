// The stock query: a code read by QR opens the view of the kit, item or kit item it belongs to.
import { Flex, Spinner } from '@web/foundation/ui';
import { useEffect } from 'react';
import { Navigate, useNavigate, useParams } from 'react-router';
import { T, toKebabCase } from '@web/foundation';
import { AppDialog } from '@web/frame';
import { FilterProvider, KitItemDetails, kitFilterOptionsWithSpecialty, QRReadPanel, useKitItem } from '@web/controls';
import { ItemStockPanel, KitStockPanel } from '../components/StockPanels';

const QUERY_PATH = '/stock-view';

/** The route's id when it is a whole number; anything else names no record. */
function useRouteId(): number | undefined {
  const { id } = useParams();
  return id !== undefined && /^\d+$/.test(id) ? Number(id) : undefined;
}

export function StockQueryPage() {
  const navigate = useNavigate();
  return (
    <AppDialog open noConfirmButton onClose={() => void navigate('/home')}>
      <Flex direction="column" align="center" w="full" data-stock-query>
        <QRReadPanel
          title="qrcode:read"
          subtitle={T('qrcode:instructions:toViewDetails')}
          onReadQRCode={(material) => {
            if (material.entity && material.id !== undefined)
              void navigate(`${QUERY_PATH}/${toKebabCase(material.entity)}/${material.id}`);
          }}
        />
      </Flex>
    </AppDialog>
  );
}

export function StockItemView() {
  const navigate = useNavigate();
  const id = useRouteId();
  if (id === undefined) return <Navigate to={QUERY_PATH} replace />;
  return (
    <Flex w="full" data-stock-view="item">
      <ItemStockPanel id={id} onClose={() => void navigate(QUERY_PATH)} />
    </Flex>
  );
}

export function StockKitView() {
  const navigate = useNavigate();
  const id = useRouteId();
  if (id === undefined) return <Navigate to={QUERY_PATH} replace />;
  return (
    <FilterProvider filterOptions={kitFilterOptionsWithSpecialty()}>
      <Flex w="full" data-stock-view="kit">
        <KitStockPanel id={id} isFullPage onClose={() => void navigate(QUERY_PATH)} />
      </Flex>
    </FilterProvider>
  );
}

export function StockKitItemView() {
  const navigate = useNavigate();
  const id = useRouteId();
  const { data: kitItem, isLoading } = useKitItem({ id }, { enabled: id !== undefined });
  const missing = id === undefined || (!isLoading && !kitItem);
  useEffect(() => {
    if (missing) void navigate(QUERY_PATH, { replace: true });
  }, [missing, navigate]);
  if (isLoading)
    return (
      <Flex h="100dvh" w="full" align="center" justify="center">
        <Spinner size="xl" />
      </Flex>
    );
  if (!kitItem) return null;
  return (
    <Flex w="full" p="6" data-stock-view="kit-item">
      <KitItemDetails kitItem={kitItem} />
    </Flex>
  );
}
