#pragma once

#include "data/tables/references/XiClientServeur.h"

#include <QList>
#include <QString>
#include <cstdint>

// The label of one sequence (place) of the day, and where it is shown. A sequence without
// a row has no label.
struct TypeSequenceHoraire {
    uint32_t Ident;
    uint32_t Sequence; // from 0; unique
    QString Code;
    bool AffichageEcran;
    bool AffichageImpression;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeSequenceHoraire, TAV_CHAMP(Ident), TAV_CHAMP(Sequence),
                             TAV_CHAMP(Code), TAV_CHAMP(AffichageEcran),
                             TAV_CHAMP(AffichageImpression))

using TTypeSequenceHoraireDynArray = QList<TypeSequenceHoraire>;

class TXiSequenceHoraire_Base : public TXiClientServeur<TypeSequenceHoraire> {
    TAV_CLASSE_XI(TXiSequenceHoraire_Base, TXiClientServeur_)
public:
    TXiSequenceHoraire_Base();

protected:
    TIndexComparaison<TypeSequenceHoraire> *FIndexSequence;
};

class TXiSequenceHoraire : public TXiSequenceHoraire_Base {
    TAV_CLASSE_XI(TXiSequenceHoraire, TXiSequenceHoraire_Base)
public:
    using TXiSequenceHoraire_Base::TXiSequenceHoraire_Base;

    // 0 when the sequence has no label.
    uint32_t NumeroDeSequence(uint32_t ASequence) const;
    // False, ARecord not to be used, when the sequence has no label.
    bool LireSequenceHoraire(uint32_t ASequence, TypeSequenceHoraire &ARecord) const;
    // Empty, false and false for a sequence without label, whatever a new row's defaults.
    QString CodeDeSequence(uint32_t ASequence) const;
    bool AffichageEcranDeSequence(uint32_t ASequence) const;
    bool AffichageImpressionDeSequence(uint32_t ASequence) const;
    // A copy of every row, by increasing sequence.
    TTypeSequenceHoraireDynArray TableauSequencesHoraires() const;
};
