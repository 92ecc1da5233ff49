// What the purge screen keeps while it is open: the materials read here, per surgery.
import type { SurgeryRecord } from '../api/types';

export interface ReadEntities {
  kits: string[];
  items: string[];
}

export interface PurgeState {
  readEntitiesBySurgeryId: Record<number, ReadEntities>;
  confirmedSurgeryIds: number[];
  isLoading: boolean;
  animatingSurgeryId: number | null;
  showSuccessDialog: boolean;
  errorMessage: string | null;
  errorTitle: string | null;
}

export const initialPurgeState: PurgeState = {
  readEntitiesBySurgeryId: {},
  confirmedSurgeryIds: [],
  isLoading: false,
  animatingSurgeryId: null,
  showSuccessDialog: false,
  errorMessage: null,
  errorTitle: null,
};

export type PurgeAction =
  | { type: 'READ_ENTITY'; surgeryId: number; barcode: string; entityType: 'Kit' | 'Item' }
  | { type: 'RESET_READ_ENTITIES'; surgeryId: number; prevReadEntities: ReadEntities }
  | { type: 'CONFIRM_SURGERY'; surgeryId: number }
  | { type: 'SET_LOADING'; value: boolean }
  | { type: 'SET_ANIMATING'; surgeryId: number | null }
  | { type: 'SHOW_SUCCESS'; value: boolean }
  | { type: 'SET_ERROR'; title: string | null; message: string | null };

const none: ReadEntities = { kits: [], items: [] };

export function readEntitiesOf(state: PurgeState, surgeryId: number): ReadEntities {
  return state.readEntitiesBySurgeryId[surgeryId] ?? none;
}

export function purgeReducer(state: PurgeState, action: PurgeAction): PurgeState {
  switch (action.type) {
    case 'READ_ENTITY': {
      const current = readEntitiesOf(state, action.surgeryId);
      const field = action.entityType === 'Kit' ? 'kits' : 'items';
      if (current[field].includes(action.barcode)) return state;
      return {
        ...state,
        readEntitiesBySurgeryId: {
          ...state.readEntitiesBySurgeryId,
          [action.surgeryId]: { ...current, [field]: [...current[field], action.barcode] },
        },
      };
    }
    case 'RESET_READ_ENTITIES':
      return {
        ...state,
        readEntitiesBySurgeryId: { ...state.readEntitiesBySurgeryId, [action.surgeryId]: action.prevReadEntities },
      };
    case 'CONFIRM_SURGERY':
      return { ...state, confirmedSurgeryIds: [...state.confirmedSurgeryIds, action.surgeryId] };
    case 'SET_LOADING':
      return { ...state, isLoading: action.value };
    case 'SET_ANIMATING':
      return { ...state, animatingSurgeryId: action.surgeryId };
    case 'SHOW_SUCCESS':
      return { ...state, showSuccessDialog: action.value };
    case 'SET_ERROR':
      return { ...state, errorTitle: action.title, errorMessage: action.message };
  }
}

const PURGE = 'PURGE';
const INITIAL = 'INITIAL';

/** INITIAL is material already received for cleaning: it counts as arrived. */
export function purgeProgress(surgery: Pick<SurgeryRecord, 'kits' | 'items'>, read: ReadEntities) {
  const part = (list: { barcode?: string | null; status?: { code?: string | null } | null }[], reads: string[]) => {
    const counted = list.filter((material) => material.status?.code === PURGE || material.status?.code === INITIAL);
    const arrived = new Set([
      ...list.filter((material) => material.status?.code === INITIAL).map((material) => material.barcode),
      ...reads,
    ]);
    return { total: counted.length, completed: arrived.size };
  };
  const kits = part(surgery.kits ?? [], read.kits);
  const items = part(surgery.items ?? [], read.items);
  const totalEntities = kits.total + items.total;
  const completedEntities = kits.completed + items.completed;
  return { totalEntities, completedEntities, pendingEntities: totalEntities - completedEntities };
}
