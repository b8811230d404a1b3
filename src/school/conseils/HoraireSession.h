/*
 * Declares the row that gives one bound of a place in a session day, and the table that holds such
 * rows. The base class ties the table to the sessions and builds its index; the derived class adds
 * default values and lookups that rest on that index.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/conseils/SessionConseil.h"
#include "school/types/PositionPlage.h"

#include <cstdint>

// The clock time at which a place of a session day begins or ends.
struct TypeHoraireSession {
    // The index and the references name these fields as strings, so renaming a field means
    // changing those strings too.
    uint32_t Ident;
    uint32_t NumeroSession; // required
    uint32_t PlaceDansJour; // 0: the day's first
    // Part of the key: the beginning and the end of one place are two separate rows.
    TypePositionPlage PositionPlage;
    TDateTime Horaire; // the time of day
    // One flag per output, indexed by TypeSortie.
    TBooleanArraySortie AffichageHeure;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeHoraireSession, TAV_CHAMP(Ident), TAV_CHAMP(NumeroSession),
                             TAV_CHAMP(PlaceDansJour), TAV_CHAMP(PositionPlage),
                             TAV_CHAMP_DATE(Horaire), TAV_CHAMP(AffichageHeure))

class TXiHoraireSession_Base : public TXiClientServeur<TypeHoraireSession> {
    TAV_CLASSE_XI(TXiHoraireSession_Base, TXiClientServeur_)
public:
    explicit TXiHoraireSession_Base(TXiSessionConseil &ASessions);

    void DeclarerReferencements() override;

protected:
    TXiSessionConseil &FSessions;
    // Set in the constructor; session, place and position together are unique.
    TIndexComparaison<TypeHoraireSession> *FIndexSessionPlacePosition;
};

// Without a row: no row (0), midnight, not shown.
class TXiHoraireSession : public TXiHoraireSession_Base {
    TAV_CLASSE_XI(TXiHoraireSession, TXiHoraireSession_Base)
public:
    using TXiHoraireSession_Base::TXiHoraireSession_Base;

    void ValeursParDefautDe(TypeHoraireSession &ARecord) const override;

    TCardinalDynArray HorairesDeLaSession(uint32_t ASession) const;
    uint32_t HoraireDe(uint32_t ASession, uint32_t APlaceDansJour,
                       TypePositionPlage APosition) const;
    TDateTime GetHoraire(uint32_t ASession, uint32_t APlaceDansJour,
                         TypePositionPlage APosition) const;
    bool GetAffichageHeure(uint32_t ASession, uint32_t APlaceDansJour, TypePositionPlage APosition,
                           TypeSortie ASortie) const;
};
