import { expect, test } from './harness';

test.describe('stepper', () => {
  test('footer per step, the 150 ms delay, the final colour and the leave confirmation', async ({ page, harness }) => {
    await harness.open('/stepper');
    const back = page.locator('[data-step-back]');
    const next = page.locator('[data-step-next]');
    await expect(page.locator('[data-step-body="1"]')).toBeVisible();
    await expect(back).toHaveText('Voltar');
    await expect(back).toBeDisabled();
    await expect(next).toHaveText('Avançar');
    await expect(next).toHaveAttribute('data-color', 'primary');
    // Two titled items and the final marker.
    await expect(page.locator('[data-step-item]')).toHaveCount(2);
    await expect(page.locator('[data-step-item="0"]')).toContainText('Etapa 1');
    await expect(page.locator('[data-final-step]')).not.toHaveAttribute('data-complete', 'true');

    // The change of step: footer gone and a spinner for about 150 ms, then the new step.
    const change = await page.evaluate(
      () =>
        new Promise<{ after: number; footerHidden: boolean; spinner: boolean }>((resolve) => {
          const start = performance.now();
          let footerHidden = false;
          let spinner = false;
          (document.querySelector('[data-step-next]') as HTMLButtonElement).click();
          const poll = () => {
            footerHidden ||= !document.querySelector('[data-stepper-footer]');
            spinner ||= Boolean(document.querySelector('[data-stepper-spinner]'));
            if (document.querySelector('[data-step-body="2"]'))
              return resolve({ after: performance.now() - start, footerHidden, spinner });
            requestAnimationFrame(poll);
          };
          requestAnimationFrame(poll);
        }),
    );
    expect(change.footerHidden && change.spinner).toBe(true);
    const shownAfter = change.after;
    expect(shownAfter).toBeGreaterThanOrEqual(140);
    expect(shownAfter).toBeLessThan(1000);
    await expect(next).toHaveText('Salvar');
    await expect(back).toBeEnabled();

    // Back and forth: the first step never keeps the second's label.
    await back.click();
    await expect(page.locator('[data-step-body="1"]')).toBeVisible();
    await expect(next).toHaveText('Avançar');
    await next.click();
    await expect(next).toHaveText('Salvar');
    await next.click();

    await expect(page.locator('[data-step-body="3"]')).toBeVisible();
    await expect(page.locator('[data-final-step]')).toHaveAttribute('data-complete', 'true');
    await expect(next).toHaveAttribute('data-color', 'green');
    await page.locator('[data-fail]').click();
    await expect(next).toHaveAttribute('data-color', 'red');

    // The close icon asks first; staying shows the step again, leaving goes to the redirect.
    await page.locator('[data-stepper-header] button[aria-label="Close"]').click();
    await expect(page.getByText('Deseja realmente sair?')).toBeVisible();
    await expect(page.locator('[data-stepper-footer]')).toHaveCount(0);
    await page.getByRole('button', { name: 'Sair' }).click();
    await expect(page).toHaveURL(/\/closed$/);
  });

  test('footer buttons keep the focus where it was', async ({ page, harness }) => {
    await harness.open('/stepper');
    await page.evaluate(() => {
      const input = document.createElement('input');
      input.id = 'reader';
      document.querySelector('[data-stepper-content]')!.prepend(input);
      input.focus();
    });
    await page.locator('[data-step-next]').click();
    await expect(page.locator('[data-step-body="2"]')).toBeVisible();
    expect(await page.evaluate(() => document.activeElement?.id ?? document.activeElement?.tagName)).not.toBe('BUTTON');
  });
});

test.describe('tabs', () => {
  test('only the active tab is on the page, and the primary button submits the enclosing form', async ({
    page,
    harness,
  }) => {
    await harness.open('/tabs');
    await expect(page.getByRole('tab', { name: 'Detalhes' })).toBeVisible();
    await expect(page.locator('input[name="name"]')).toHaveValue('Pinça');
    await page.getByRole('tab', { name: 'Foto' }).click();
    await expect(page.locator('[data-tab-body="photo"]')).toBeVisible();
    await expect(page.locator('input[name="name"]')).toHaveCount(0);
    await page.locator('[data-tabs-footer]').getByRole('button', { name: 'Salvar' }).click();
    await expect.poll(() => harness.json('submitted')).toEqual({ name: 'Pinça' });
    await expect(page.locator('[data-tabs-footer]').getByRole('button', { name: 'Sair' })).toBeVisible();
  });

  test('with the submit button hidden only the back button remains', async ({ page, harness }) => {
    await harness.open('/tabs-hidden');
    await expect(page.locator('[data-tabs-footer] button')).toHaveCount(1);
    await expect(page.locator('[data-tabs-footer] button')).toHaveText('Sair');
  });
});
