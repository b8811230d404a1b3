/*
 * Finds the label and display flags of a sequence of the day. The single-field getters go through
 * LireSequenceHoraire, which turns the sequence into a row number with the unique index, then
 * reads that row into a local record.
 */
#include "school/horaires/SequenceHoraire.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiSequenceHoraire_Base::TXiSequenceHoraire_Base() : TXiClientServeur(u"TXiSequenceHoraire"_s) {
    FIndexSequence = CreerIndex(true, {u"Sequence"_s});
}

uint32_t TXiSequenceHoraire::NumeroDeSequence(uint32_t ASequence) const {
    return NumeroDeChamp(*FIndexSequence, &TypeSequenceHoraire::Sequence, ASequence);
}

bool TXiSequenceHoraire::LireSequenceHoraire(uint32_t ASequence,
                                             TypeSequenceHoraire &ARecord) const {
    const uint32_t n = NumeroDeSequence(ASequence);
    // Sequence 0 is a real sequence, whereas row number 0 means no row, so the test is on n and
    // not on ASequence.
    return n != 0 && Lire(n, ARecord);
}

QString TXiSequenceHoraire::CodeDeSequence(uint32_t ASequence) const {
    TypeSequenceHoraire r;
    // r is not initialised, so its label may be used only after a successful read.
    return LireSequenceHoraire(ASequence, r) ? r.Code : QString();
}

bool TXiSequenceHoraire::AffichageEcranDeSequence(uint32_t ASequence) const {
    TypeSequenceHoraire r;
    return LireSequenceHoraire(ASequence, r) && r.AffichageEcran;
}

bool TXiSequenceHoraire::AffichageImpressionDeSequence(uint32_t ASequence) const {
    TypeSequenceHoraire r;
    return LireSequenceHoraire(ASequence, r) && r.AffichageImpression;
}

TTypeSequenceHoraireDynArray TXiSequenceHoraire::TableauSequencesHoraires() const {
    TTypeSequenceHoraireDynArray r;
    r.reserve(NombreArticles());
    // Walking the index gives sequence order whatever the row numbers: rows entered for sequences
    // 2, 0, 1 come out as 0, 1, 2.
    for (const uint32_t n : FIndexSequence->Numeros()) r.append(*Get(n));
    return r;
}
