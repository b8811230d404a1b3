/*
 * Checks the verifier of absence reasons on three points: statuses that must follow the class
 * status, labels a reason may not carry, and status values out of range. One test creates five
 * reasons, reads the messages, corrects, then checks each row for repair, deletion or no change.
 */
#include "verify/cours/VerificateurMotifAbsenceRessource.h"

#include "school/BaseEcoleEssai.h"
#include "verify/VerificationEssai.h"

#include "school/cours/EtiquetteCours.h"
#include "school/cours/MotifAbsenceRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using G = TypeGenreRessource;

struct MotifsAbsence : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();

    // Statuses are passed as plain numbers, so a test can store one that the verifier refuses,
    // such as the 7 for Salle.
    uint32_t Motif(const QString &ALibelle, std::initializer_list<std::pair<G, uint8_t>> AStatuts,
                   uint32_t AEtiquette = 0) {
        TypeMotifAbsenceRessource m = Base->XiMotifAbsenceRessource->Defaut();
        m.Libelle = ALibelle;
        // Clears each kind first, so those not listed hold smAucun and not a default of the base.
        for (int g = 0; g < NombreGenresRessource; ++g) m.StatutMotif[g] = smAucun;
        for (const auto &[genre, statut] : AStatuts)
            m.StatutMotif[int(genre)] = TypeStatutMotif(statut);
        m.NumeroEtiquette = AEtiquette;
        return Base->XiMotifAbsenceRessource->Creer(m);
    }
    // The base's label of that origin, made when it has none.
    uint32_t Etiquette(TypeOrigineCreationEtiquetteCours AOrigine) {
        // Reuses the label when the base has one of this origin, so no second label of the same
        // origin is made.
        if (const uint32_t n = Base->XiEtiquetteCours->NumeroDeOrigine(AOrigine)) return n;
        TypeEtiquetteCours e = Base->XiEtiquetteCours->Defaut();
        e.OrigineCreation = AOrigine;
        e.Raison = u"E%1"_s.arg(int(AOrigine));
        return Base->XiEtiquetteCours->Creer(e);
    }
    const TypeMotifAbsenceRessource *M(uint32_t AMotif) const {
        return Base->XiMotifAbsenceRessource->Get(AMotif);
    }
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurMotifAbsenceRessource>(
            *Base, Base->XiMotifAbsenceRessource, ACorriger);
    }
};

TEST_F(MotifsAbsence, StatutsEtiquettesEtValeurs) {
    // Only the class has a status, so those for group and part are missing; the correction copies
    // smPersonnel to both.
    const uint32_t personnel = Motif(u"Perso"_s, {{G::Classe, smPersonnel}});
    const uint32_t sansClasse = Motif(u"Libre"_s, {{G::Groupe, smAdministratif}});
    // This label is refused on a reason and is taken off, while the OCEC_Pre_Annule label on the
    // next reason is accepted and stays.
    const uint32_t deplace = Motif(u"Déplacé"_s, {}, Etiquette(OCEC_Pre_Deplace));
    const uint32_t annule = Motif(u"Annulé"_s, {}, Etiquette(OCEC_Pre_Annule));
    const uint32_t salle = Motif(u"Salle"_s, {{G::Salle, 7}});

    const QString test = Verifier(false);
    EXPECT_TRUE(test.contains(
        u"StatutMotif de partie ou de groupe manquant pour le MotifAbsenceRessource numéro %1"_s
            .arg(personnel)))
        << test.toStdString();
    EXPECT_TRUE(test.contains(
        u"Etiquette non permise pour motif d'absence de ressource numéro %1"_s.arg(deplace)));
    EXPECT_TRUE(test.contains(
        u"Statut motif Salle invalide pourpour motif d'absence de ressource numéro %1"_s.arg(
            salle)));

    Verifier(true);
    EXPECT_EQ(M(personnel)->StatutMotif[int(G::Groupe)], smPersonnel);
    EXPECT_EQ(M(personnel)->StatutMotif[int(G::PartieDivision)], smPersonnel);
    EXPECT_EQ(M(deplace)->NumeroEtiquette, 0u);
    EXPECT_NE(M(annule)->NumeroEtiquette, 0u);
    // Without a class status the group and part statuses are free.
    EXPECT_EQ(M(sansClasse)->StatutMotif[int(G::Groupe)], smAdministratif);
    EXPECT_EQ(M(sansClasse)->StatutMotif[int(G::PartieDivision)], smAucun);
    // The reason with the invalid status is deleted, not repaired, so Get returns null.
    EXPECT_FALSE(M(salle));
    // A second correcting run finds nothing left to report.
    EXPECT_TRUE(Verifier(true).isEmpty());
}

} // namespace
