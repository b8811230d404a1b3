#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/conseils/ObligationSessionConseil.h"
#include "school/notation/PeriodeNotation.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/types/DateEffet.h"

#include <QString>
#include <cstdint>

// A span of dates in which class councils are planned, with a grid of its own: days of
// DureeParJour session places, PlacesParSequence of them in one timetable sequence, the
// session day starting at the timetable place PlaceRelativeATav.
struct TypeSessionConseil {
    uint32_t Ident;
    QString Libelle; // unique, compared with case
    TDateTime DateDebut;
    TDateTime DateFin;
    uint32_t PlaceRelativeATav;
    uint32_t PlacesParSequence;
    uint32_t DureeParJour;
    uint32_t JoursDansSession;
    uint32_t PlacesDansSession;
    uint32_t DureeParDefaut;        // in session places
    uint32_t NumeroPeriodeNotation; // required
    uint32_t NbMaxConseils;
    TypeObligationSessionConseil ProfsObligatoiresSurAjoutConseil;
    uint32_t NbMaxConseilParProfesseur;
    TDateTime DatePublicationDorvane; // 0: not published
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeSessionConseil, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP_DATE(DateDebut), TAV_CHAMP_DATE(DateFin),
                             TAV_CHAMP(PlaceRelativeATav), TAV_CHAMP(PlacesParSequence),
                             TAV_CHAMP(DureeParJour), TAV_CHAMP(JoursDansSession),
                             TAV_CHAMP(PlacesDansSession), TAV_CHAMP(DureeParDefaut),
                             TAV_CHAMP(NumeroPeriodeNotation), TAV_CHAMP(NbMaxConseils),
                             TAV_CHAMP(ProfsObligatoiresSurAjoutConseil),
                             TAV_CHAMP(NbMaxConseilParProfesseur),
                             TAV_CHAMP_DATE(DatePublicationDorvane))

class TXiSessionConseil_Base : public TXiClientServeur<TypeSessionConseil> {
    TAV_CLASSE_XI(TXiSessionConseil_Base, TXiClientServeur_)
public:
    TXiSessionConseil_Base(TParametresAnnee &AAnnee, TParametresGrille &AGrille,
                           TXiPeriodeNotation &APeriodes);

    void DeclarerReferencements() override;

protected:
    TParametresAnnee &FAnnee;
    TParametresGrille &FGrille;
    TXiPeriodeNotation &FPeriodes;
    TIndexComparaison<TypeSessionConseil> *FIndexLibelle;
    TIndexComparaison<TypeSessionConseil> *FIndexDateFin; // latest first
    TIndexComparaison<TypeSessionConseil> *FIndexPeriode;
};

// An absent session answers the neutral value (0, an empty text, an empty interval).
class TXiSessionConseil : public TXiSessionConseil_Base {
    TAV_CLASSE_XI(TXiSessionConseil, TXiSessionConseil_Base)
public:
    using TXiSessionConseil_Base::TXiSessionConseil_Base;

    TCardinalDynArray SessionsDeLaPeriodeNotation(uint32_t APeriode) const;
    QString GetLibelle(uint32_t ASession) const;
    uint32_t GetPlacesDansSession(uint32_t ASession) const;
    // The session of exactly that label, case included.
    bool ChercherParLibelle(const QString &ALibelle, uint32_t &ASession) const;
    // The sessions ending on ADate or later.
    TypeEnsembleCardinal SessionsNonTermineesAu(TDateTime ADate) const;
    TypeEnsembleCardinal ToutesLesSessions() const;
    TypeDateEffet GetIntervalleDates(uint32_t ASession) const;
    // The session places covering ADuree (a fraction of a day), rounded up; 0 when the
    // duration is not positive or the grid's sequence lasts nothing.
    int32_t DureeEnPlaces(double ADuree, uint32_t ASession) const;
    uint32_t GetNumeroPeriodeNotation(uint32_t ASession) const;
    TDateTime GetDatePublicationDorvane(uint32_t ASession) const;
    const TIndexComparaison<TypeSessionConseil> &IndexOrdreLibelle() const {
        return *FIndexLibelle;
    }
};
