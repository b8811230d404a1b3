/*
 * Finds a previous school year by its label, through a unique index, or by a date, through a walk
 * over the rows.
 */
#include "school/stages/AnneePrecedente.h"

#include "core/dates/Calendrier.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiAnneePrecedente_Base::TXiAnneePrecedente_Base() : TXiClientServeur(u"TXiAnneePrecedente"_s) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
}

uint32_t TXiAnneePrecedente::AnneeDeLibelle(const QString &ALibelle) const {
    return NumeroDeChamp(*FIndexLibelle, &TypeAnneePrecedente::Libelle, ALibelle);
}

uint32_t TXiAnneePrecedente::AnneeDeDate(TDateTime ADate) const {
    for (const uint32_t n : *this) {
        const TypeAnneePrecedente &r = *Get(n);
        // The time of day counts: with a DerniereDate of 5 July at 0:00, 5 July at 10:00 is
        // outside.
        if (r.PremiereDate <= ADate && ADate <= r.DerniereDate) return n;
    }
    return 0;
}

uint32_t TXiAnneePrecedente::AnneeCommencantEn(int32_t AAnnee) const {
    for (const uint32_t n : *this) {
        int32_t annee = 0, mois = 0, jour = 0;
        TMethodesCalendrier::DecoderDate(Get(n)->PremiereDate, annee, mois, jour);
        // Only the start is compared: a year from September 2021 to July 2022 answers to 2021, not
        // to 2022.
        if (annee == AAnnee) return n;
    }
    return 0;
}
