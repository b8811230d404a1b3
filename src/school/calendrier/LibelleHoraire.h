#pragma once

#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/types/PositionPlage.h"

#include <QList>
#include <QString>
#include <cstdint>

class TParametresGrille;

// The time shown at one boundary of a slot of the school day.
struct TypeLibelleHoraire {
    uint32_t Ident;
    uint32_t PlaceDansJour; // 0 is the day's first slot
    TypePositionPlage PositionPlage;
    TDateTime Horaire; // the time of day, a fraction of a day
    QString StrHoraire;
    bool AffichageEcran;
    bool AffichageImpression;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeLibelleHoraire, TAV_CHAMP(Ident), TAV_CHAMP(PlaceDansJour),
                             TAV_CHAMP(PositionPlage), TAV_CHAMP_DATE(Horaire),
                             TAV_CHAMP(StrHoraire), TAV_CHAMP(AffichageEcran),
                             TAV_CHAMP(AffichageImpression))

class TXiLibelleHoraire_Base : public TXiClientServeur<TypeLibelleHoraire> {
    TAV_CLASSE_XI(TXiLibelleHoraire_Base, TXiClientServeur_)
public:
    explicit TXiLibelleHoraire_Base(TParametresGrille &AGrille);

protected:
    TParametresGrille &FGrille;
    TIndexComparaison<TypeLibelleHoraire> *FIndexPlace;
};

// Places count the slots of a day; the day's end is the place PlacesParJour, which has no
// label of its own: it reads the last place's end.
class TXiLibelleHoraire : public TXiLibelleHoraire_Base {
    TAV_CLASSE_XI(TXiLibelleHoraire, TXiLibelleHoraire_Base)
public:
    using TXiLibelleHoraire_Base::TXiLibelleHoraire_Base;

    uint32_t NumeroDeLibelleHoraire(uint32_t APlace, TypePositionPlage APosition) const;
    // The default row when there is none.
    bool LireLibelleHoraire(uint32_t APlace, TypePositionPlage APosition,
                            TypeLibelleHoraire &ARecord) const;
    TDateTime GetHoraire(TypePositionPlage APosition, uint32_t APlace) const;
    QString GetStrHoraire(TypePositionPlage APosition, uint32_t APlace) const;
    bool GetAffichageEcran(TypePositionPlage APosition, uint32_t APlace) const;
    bool GetAffichageImpression(TypePositionPlage APosition, uint32_t APlace) const;

    QString GetStrHoraireDebutPlace(uint32_t APlace) const;
    // The next place's start, or the last place's end for the last place and the day's end.
    QString GetStrHoraireFinPlace(uint32_t APlace) const;
    // 0 beyond the day's end.
    TDateTime GetHoraireDebutPlace(uint32_t APlace) const;
    // PlacesParJour + 1 entries each, by place: the start rows, then the end rows; a place
    // without label keeps the default row. Labels of places beyond the day's end (the grid
    // lost places) are left out.
    void TableauxLibellesHoraires(QList<TypeLibelleHoraire> &ADebuts,
                                  QList<TypeLibelleHoraire> &AFins) const;
    bool AvecLibellesHoraires() const { return NombreArticles() > 0; }
    // 08:00 plus APlace place durations.
    TDateTime HoraireParDefaut(uint32_t APlace) const;

private:
    const TypeLibelleHoraire *Libelle(uint32_t APlace, TypePositionPlage APosition) const {
        return Get(NumeroDeLibelleHoraire(APlace, APosition));
    }
    // APlace is the day's end (there is a last place).
    bool EstFinDeJournee(uint32_t APlace) const;
};
