// The instrument maker's demonstration: its catalogue and an example maintenance request that sends nothing.
import { Box, Flex } from 'styled-system/jsx';
import { CameraCapture, FormContainer, TextAreaField, TextField, type CameraCaptureHandle } from '@web/controls';
import { T, useNavigation } from '@web/foundation';
import { AppDialog, BackBar, FooterButtons, PageHeading, SecondaryButton, SelectViewCard } from '@web/frame';
import { useRef, useState } from 'react';
import { LuBookOpen, LuCalendar, LuCamera } from 'react-icons/lu';
import { object, string } from 'yup';

/** The catalogue shipped with the page. */
export const CATALOG_PATH = '/pdf/marbeck-catalogo.pdf';

export const maintenanceSchema = object({
  equipment: string(),
  responsible: string(),
  observations: string().max(400),
});

export const maintenanceExample = {
  equipment: 'SERINGA PARA ANESTESIA',
  responsible: 'Helena Duarte Campos',
  observations: 'SERINGA COM PROBLEMA NA ASPIRAÇÃO',
};

export function MarbeckSelectView() {
  const { goBack } = useNavigation();
  return (
    <Flex direction="column" minH="full" flex="1" w="full" data-select-view="marbeck">
      <BackBar title={T('menu:marbeck:selectView:title')} />
      <Flex direction="column" align="center" gap="8" flex="1">
        <SelectViewCard
          icon={LuBookOpen}
          label={T('menu:marbeck:catalog:label')}
          description={T('menu:marbeck:catalog:description')}
          url="/home/marbeck-catalog"
          data-card="/home/marbeck-catalog"
        />
        <SelectViewCard
          icon={LuCalendar}
          label={T('menu:marbeck:maintenance:label')}
          description={T('menu:marbeck:maintenance:description')}
          url="/home/marbeck-maintenance"
          data-card="/home/marbeck-maintenance"
        />
      </Flex>
      <FooterButtons position="sticky" bottom="0" bg="white" data-footer>
        <SecondaryButton bg="white" w="full" onClick={goBack}>
          {T('action:leave')}
        </SecondaryButton>
      </FooterButtons>
    </Flex>
  );
}

export function MarbeckCatalog() {
  const { goBack } = useNavigation();
  return (
    <AppDialog open noCloseIcon noBackIcon onClose={goBack}>
      <Box w="full" data-marbeck-catalog>
        <BackBar title={T('common:catalog:title')} onBack={goBack} />
        <object data={CATALOG_PATH} type="application/pdf" width="100%" style={{ height: '75vh' }}>
          <a href={CATALOG_PATH}>{T('common:catalog:title')}</a>
        </object>
      </Box>
    </AppDialog>
  );
}

export function MaintenancePhotoButton() {
  const [open, setOpen] = useState(false);
  const capture = useRef<CameraCaptureHandle>(null);
  return (
    <>
      <SecondaryButton w="97vw" flex="none" onClick={() => setOpen(true)} data-maintenance-photo>
        {T('action:takeNewPhoto')}
      </SecondaryButton>
      {open && (
        <AppDialog
          open
          noCloseIcon
          noBackIcon
          confirmButtonLabel="photograph"
          onConfirm={() => capture.current?.handleCapture()}
          onClose={() => setOpen(false)}
        >
          <PageHeading icon={LuCamera} title={T('marbeck:photo:name')}>
            {T('marbeck:photo:instruction')}
          </PageHeading>
          {/* The cropped picture only closes the dialog: the example keeps nothing. */}
          <CameraCapture ref={capture} onFinishCrop={() => setOpen(false)} onClose={() => setOpen(false)} />
        </AppDialog>
      )}
    </>
  );
}

export function MarbeckMaintenance() {
  const { goBack } = useNavigation();
  return (
    <FormContainer formSchema={maintenanceSchema} defaultValues={maintenanceExample}>
      <AppDialog open noCloseIcon noBackIcon noCloseButton confirmButtonLabel="send" onConfirm={goBack}>
        <Flex direction="column" gap="6" w="full" px="6" data-marbeck-maintenance>
          <BackBar title={T('common:maintenanceSchedule:title')} onBack={goBack} />
          <TextField name="equipment" label="equipment" disabled />
          <TextField name="responsible" label="responsible" disabled />
          <TextAreaField name="observations" label="observations" disabled maxLength={400} w="95vw" />
          <MaintenancePhotoButton />
        </Flex>
      </AppDialog>
    </FormContainer>
  );
}
