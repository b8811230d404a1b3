/*
 * Finds or creates a class's study-hall partition and enrols pupils in a part, straight on the
 * tables of the base that BaseViVur() returns. Both look for existing rows first, so a second
 * identical call adds nothing. The operations they do not override still refuse.
 */
#pragma once

// The study-hall parts' neighbours at their smallest: the class's study-hall partition, and
// pupils put in a part as membership rows.

#include "services/contrats/ServicePartition.h"
#include "services/support/FauxRessourcesDeleve.h"
#include "services/support/FauxServiceClasse.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Partition.h"
#include "school/classes/RelationRessourceEleve.h"

#include <gtest/gtest.h>

// The class's study-hall partition, made on its table when it has none.
TAV_FAUX_SERVICE(TFauxServicePartition, IServicePartition)
class TFauxPartitionPermanence : public TFauxServicePartition {
    TAV_CLASSE(TFauxPartitionPermanence, TFauxServicePartition)
public:
    using TFauxServicePartition::TFauxServicePartition;
    void ChercherouCreerPermanence(uint32_t ANumeroClasse, uint32_t &ANumeroCree) override {
        TXiPartition &partitions = *BaseViVur()->XiPartition;
        // The first partition that matches on both the class and the generation kind is the
        // answer, and nothing is written. A class that has only other kinds of partition still
        // gets a new one.
        for (uint32_t p : partitions.TousLesNumeros())
            if (partitions.GetExistant(p).NumeroClasse == ANumeroClasse &&
                partitions.GetExistant(p).GenerationAutomatique == GAPPermanence) {
                ANumeroCree = p;
                return;
            }
        TypePartition p = partitions.Defaut();
        p.Nom = QStringLiteral("PERMANENCE");
        p.NumeroClasse = ANumeroClasse;
        p.GenerationAutomatique = GAPPermanence;
        ANumeroCree = partitions.Creer(p);
    }
};

// Pupils put in a part as membership rows over the dates.
class TFauxAffectationParties : public TFauxRessourcesDeleveBase {
    TAV_CLASSE(TFauxAffectationParties, TFauxRessourcesDeleveBase)
public:
    using TFauxRessourcesDeleveBase::TFauxRessourcesDeleveBase;
    TPtr<IResultat>
    AffecterTableauDEleveALaPartieEntreLesDates(T AEleves, uint32_t APartie, TDateTime ADebut,
                                                TDateTime AFin, O AOptions,
                                                TypeOptionOperationTableau) override {
        // A non-fatal check: a caller that leaves this option out fails the test, yet the rows are
        // still written.
        EXPECT_TRUE(AOptions.Contient(OCRE_AccepterAjoutPartielDansLaClasse));
        TXiRelationRessourceEleve &relations = *BaseViVur()->XiRelationRessourceEleve;
        // Pupils who had a row for this part when the call came, whatever the dates on it: ADebut
        // and AFin are not compared, so a pupil whose membership has already ended is skipped too.
        QList<uint32_t> deja;
        for (uint32_t r :
             relations.RelationsDeRessource(APartie, TypeGenreRessource::PartieDivision))
            deja.append(relations.GetExistant(r).NumeroEleve);
        for (uint32_t e : AEleves) {
            if (deja.contains(e)) continue;
            TypeRelationRessourceEleve r = BaseViVur()->XiRelationRessourceEleve->Defaut();
            r.GenreRessource = TypeGenreRessource::PartieDivision;
            r.NumeroRessource = APartie;
            r.NumeroEleve = e;
            r.DateDebut = ADebut;
            r.DateFin = AFin;
            BaseViVur()->XiRelationRessourceEleve->Creer(r);
        }
        return nullptr;
    }
};
