import { LuCircleCheck, LuTriangleAlert } from 'react-icons/lu';
import { pageLocation, RichText, T } from '@web/foundation';
import { AppDialog, ErrorDialog, PageHeading } from '@web/frame';
import { Spinner } from '@web/foundation/ui';
import { Flex } from 'styled-system/jsx';
import { css } from 'styled-system/css';
import { ScalePicture } from './ScalePicture';
import type { Scale } from './useScale';

export interface TareDialogProps {
  scale: Scale;
  title: string;
  /** The owner opens it; it also opens by itself when the scale needs a tare. */
  open?: boolean;
}

export function TareDialog({ scale, title, open = false }: TareDialogProps) {
  const { needToTare, wasTared, needToPlaceOnScale, isLoading, tareError } = scale;
  const shown = (open || needToTare || wasTared) && !needToPlaceOnScale;
  const done = wasTared && !isLoading;
  return (
    <>
      <AppDialog
        open={shown && !tareError}
        noCloseButton
        noCloseIcon
        colorPallete={done ? 'green' : 'red'}
        confirmButtonLabel={done ? 'OK' : 'tare'}
        disabledConfirmButton={isLoading}
        onConfirm={() => void (done ? scale.handleResetTare() : scale.handleTare())}
        contentProps={{ css: css.raw({ pt: '24', _shortScreen: { pt: '6' } }) }}
      >
        <Flex
          direction="column"
          align="center"
          gap="8"
          data-tare-dialog={isLoading ? 'loading' : done ? 'tared' : 'tare'}
        >
          {isLoading ? (
            <Spinner size="xl" />
          ) : done ? (
            <PageHeading variant="green" icon={LuCircleCheck} title={T('success:goodJob')}>
              {T('success:sensor:message')}
            </PageHeading>
          ) : (
            <>
              <PageHeading variant="red" icon={LuTriangleAlert} title={title}>
                <RichText i18nKey="scale:tareWarningMessage" />
              </PageHeading>
              <ScalePicture direction="up" color="red.500" />
            </>
          )}
        </Flex>
      </AppDialog>
      {/* A failed tare goes back to the tare dialog, so the operator can try again. */}
      <ErrorDialog
        open={shown && !!tareError}
        noCloseButton
        noCloseIcon
        title="scale:connectionError:title"
        message="scale:connectionError:message"
        confirmButtonLabel="back"
        onConfirm={scale.clearTareError}
      />
    </>
  );
}

/** The scale could not be reached: the only way on is a reload of the page. */
export function ScaleConnectionErrorDialog({ open }: { open: boolean }) {
  return (
    <ErrorDialog
      open={open}
      noCloseButton
      noCloseIcon
      title="scale:connectionError:title"
      message="scale:connectionError:message"
      onConfirm={() => pageLocation.reload()}
    />
  );
}
