/*
 * Declares the row of a table of works to do and the table class over it, in two layers. The base
 * class holds the index pointer, and the derived class adds accessors that read one field from a
 * row number. The registration macro lists the struct's fields again, in the same order.
 */
#pragma once

#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cahierdetextes/GenreRenduTAF.h"
#include "school/cahierdetextes/NiveauDifficulte.h"

#include <QString>
#include <cstdint>

// A work to do: it reaches an entry or a progression folder as an element of genre
// tGECDT_TravailAFaire.
struct TypeTravailAFaire {
    uint32_t Ident;
    TDateTime Date;
    QString Libelle;
    QString Titre;
    TypeNiveauDifficulte NiveauDifficulte;
    // A double, so parts of a day fit: half an hour is 1/48, about 0.0208.
    double Duree; // days
    TypeGenreRenduTAF GenreRendu;
    bool PourTous;        // given to all the pupils
    bool AvecMiseEnForme; // Libelle carries formatting
    QString DataLienKiosque;
};
// A field added to the struct has to be added here too; the TDateTime one goes through
// TAV_CHAMP_DATE.
TAV_INFO_TYPE_ENREGISTREMENT(TypeTravailAFaire, TAV_CHAMP(Ident), TAV_CHAMP_DATE(Date),
                             TAV_CHAMP(Libelle), TAV_CHAMP(Titre), TAV_CHAMP(NiveauDifficulte),
                             TAV_CHAMP(Duree), TAV_CHAMP(GenreRendu), TAV_CHAMP(PourTous),
                             TAV_CHAMP(AvecMiseEnForme), TAV_CHAMP(DataLienKiosque))

class TXiTravailAFaire_Base : public TXiClientServeur<TypeTravailAFaire> {
    TAV_CLASSE_XI(TXiTravailAFaire_Base, TXiClientServeur_)
public:
    TXiTravailAFaire_Base();

protected:
    // Protected, so that the derived class can search it directly.
    TIndexComparaison<TypeTravailAFaire> *FIndexDate;
};

class TXiTravailAFaire : public TXiTravailAFaire_Base {
    TAV_CLASSE_XI(TXiTravailAFaire, TXiTravailAFaire_Base)
public:
    using TXiTravailAFaire_Base::TXiTravailAFaire_Base;

    TDateTime GetDate(uint32_t ATravail) const;
    bool GetPourTous(uint32_t ATravail) const;
    TypeGenreRenduTAF GetGenreRendu(uint32_t ATravail) const;
};
