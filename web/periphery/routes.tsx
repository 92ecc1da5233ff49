import { lazyScreen, type RouteTable } from '@web/foundation';

export const configurationRoutes: RouteTable = [
  {
    path: 'configuration',
    ...lazyScreen(
      () => import('./screens/ConfigurationScreen'),
      (m) => <m.ConfigurationScreen />,
    ),
  },
];

export const manualLabelRoutes: RouteTable = [
  {
    path: 'manual-label',
    ...lazyScreen(
      () => import('./screens/ManualLabelScreen'),
      (m) => <m.ManualLabelScreen />,
    ),
  },
];

export const complianceRoutes: RouteTable = [
  {
    path: 'compliance',
    ...lazyScreen(
      () => import('./screens/ComplianceScreen'),
      (m) => <m.ComplianceScreen />,
    ),
  },
];

const support = () => import('./screens/support');

// The select view also opens from the home screens, under /home.
export const supportRoutes: RouteTable = [
  {
    path: 'support',
    children: [
      { index: true, ...lazyScreen(support, (m) => <m.SupportSelectView />) },
      { path: 'tickets', ...lazyScreen(support, (m) => <m.SupportTicketsScreen />) },
      { path: 'ticket-details', ...lazyScreen(support, (m) => <m.SupportTicketDetailsScreen />) },
      { path: 'new-ticket', ...lazyScreen(support, (m) => <m.SupportNewTicketScreen />) },
      { path: 'suggestions', ...lazyScreen(support, (m) => <m.SupportSuggestionsScreen />) },
      { path: 'suggestion-details', ...lazyScreen(support, (m) => <m.SupportSuggestionDetailsScreen />) },
      { path: 'new-suggestion', ...lazyScreen(support, (m) => <m.SupportNewSuggestionScreen />) },
    ],
  },
  { path: 'home/support-select-view', ...lazyScreen(support, (m) => <m.SupportSelectView />) },
];

const marbeck = () => import('./screens/marbeck');

/** The instrument maker's screens, opened from the demonstration home. */
export const demonstrationRoutes: RouteTable = [
  { path: 'home/marbeck-select-view', ...lazyScreen(marbeck, (m) => <m.MarbeckSelectView />) },
  { path: 'home/marbeck-catalog', ...lazyScreen(marbeck, (m) => <m.MarbeckCatalog />) },
  { path: 'home/marbeck-maintenance', ...lazyScreen(marbeck, (m) => <m.MarbeckMaintenance />) },
];
