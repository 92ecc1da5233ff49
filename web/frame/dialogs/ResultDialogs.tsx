import { dialogText } from '@web/foundation';
import type { ReactNode } from 'react';
import { LuCircleAlert, LuCircleCheck } from 'react-icons/lu';
import { css } from 'styled-system/css';
import { AppDialog, type AppDialogProps } from './AppDialog';
import { PageHeading } from './PageHeading';

export interface ResultDialogProps extends AppDialogProps {
  title?: string;
  message?: string;
  children?: ReactNode;
}

// The tall terminal's room above the message; a shorter screen gives it to the message and buttons.
// Pure, so a script that draws neither dialog does not keep this module for it.
const resultBody = { css: /* @__PURE__ */ css.raw({ pt: '40', _shortScreen: { pt: '8' } }) };

export function ErrorDialog({ title, message, children, ...dialogProps }: ResultDialogProps) {
  return (
    <AppDialog colorPallete="red" contentProps={resultBody} {...dialogProps}>
      <PageHeading variant="red" icon={LuCircleAlert} title={dialogText(title, 'error', 'title')}>
        {dialogText(message, 'error')}
      </PageHeading>
      {children}
    </AppDialog>
  );
}

export function SuccessDialog({ title, message, children, ...dialogProps }: ResultDialogProps) {
  return (
    <AppDialog colorPallete="green" contentProps={resultBody} {...dialogProps}>
      <PageHeading variant="green" icon={LuCircleCheck} title={dialogText(title, 'success', 'title')}>
        {dialogText(message, 'success')}
        {children}
      </PageHeading>
    </AppDialog>
  );
}
