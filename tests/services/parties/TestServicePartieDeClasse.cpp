#include "services/parties/EcolePartiesEssai.h"
#include "services/socle/ResultatOperationTableau.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/cahierdetextes/DetachementCDT.h"
#include "school/cahierdetextes/RelationDetachementCDTRessource.h"
#include "school/classes/Eleve.h"
#include "school/etablissement/DivisionGEP.h"

namespace {

struct TEssaiPartieDeClasse : TEcolePartiesEssai {
    // The parts of the class linked to APartie, and those obligatorily.
    TypeEnsembleCardinal LieesA(uint32_t APartie, bool AObligatoires = false) const {
        // PartiesLiees is filtered through SontLiees, so a link with only one of its two rows is
        // left out and makes the expected set differ. The flag is tested last because Obligatoire
        // needs the row to exist.
        TypeEnsembleCardinal r;
        for (const uint32_t q : Base->XiRelationPartiesDeClasse->PartiesLiees(APartie))
            if (SontLiees(APartie, q) && (!AObligatoires || Obligatoire(APartie, q))) r.Add(q);
        return r;
    }
    // The partition is created in Classe first, and its GAEV flag is then set by rewriting the
    // row.
    uint32_t PartitionDe(TypeGenreGenerationAutomatiquePartie AGenre, bool AGaev,
                         const QString &ANom) {
        const uint32_t p = Partition(Classe, AGenre, ANom);
        TypePartition r = Base->XiPartition->GetExistant(p);
        r.Gaev = AGaev;
        Base->XiPartition->Modifier(p, r);
        return p;
    }
};

} // namespace

// The links a new part receives, by its partition and by the kind of the other parts.
TEST_F(TEssaiPartieDeClasse, LiensDeLaNouvellePartie) {
    // Set up before the service creates anything, so that each creation below meets a Dorvane part
    // among its candidates.
    const uint32_t dorvane =
        Partie(Classe, PartitionDe(GAPDorvaneNonGAEV, false, u"Siècle"_s), u"DV"_s);
    const uint32_t eleves = PartitionDe(GAPEleve, false, u"Elèves"_s);
    const uint32_t eleve = Base->CreerEleve(u"SEUL"_s);
    uint32_t pe = 0;
    Parties->CreerParGenerationAuto(u"SEUL"_s, Classe, eleves, GAPEleve, eleve, pe);
    // A pupil part in a non-GAEV partition: only the GAEV parts, obligatorily.
    EXPECT_EQ(LieesA(pe), E({V1, V2}));
    // The same set comes back when only obligatory links are kept, so none of the pupil part's
    // links is optional.
    EXPECT_EQ(LieesA(pe, true), E({V1, V2}));

    uint32_t g = 0;
    Parties->Creer(u"V3"_s, Classe, Gaev, true, g);
    // V1 and V2 are absent because they share the new part's partition. Dorvane and pupil parts
    // are included, and the links are obligatory.
    EXPECT_EQ(LieesA(g, true), E({A, B, S1, S2, Permanence, dorvane, pe}));
    uint32_t sansLien = 0;
    // The fourth argument decides whether the new part is linked; with false, no row is written
    // for it.
    Parties->Creer(u"V4"_s, Classe, Gaev, false, sansLien);
    EXPECT_TRUE(Base->XiRelationPartiesDeClasse->RelationsDePartie(sansLien).isEmpty());
    uint32_t n = 0;
    Parties->Creer(u"C"_s, Classe, Plain, true, n);
    // A and B share C's partition, and the Dorvane and pupil parts are left out. V4, created
    // without links, receives one now because C is the part being linked, and it is obligatory as
    // V4 belongs to the GAEV partition.
    EXPECT_EQ(LieesA(n), E({S1, S2, Permanence, V1, V2, g, sansLien}));
    EXPECT_EQ(LieesA(n, true), E({V1, V2, g, sansLien}));
    // Made by generation, a split half is linked with the Dorvane part that Creer leaves out.
    uint32_t moitie = 0;
    Parties->CreerParGenerationAuto(u"3A3"_s, Classe, Split, GAPDedoublement, 1, moitie);
    EXPECT_TRUE(LieesA(moitie).Contains(dorvane));
    // Pupil parts stay out on this route too, as they did for C.
    EXPECT_FALSE(LieesA(moitie).Contains(pe));
}

// The values the generated kinds accept; a refused one creates nothing.
TEST_F(TEssaiPartieDeClasse, ValeurDeGeneration) {
    const uint32_t eleve = Base->CreerEleve(u"UN"_s);
    struct Cas {
        TypeGenreGenerationAutomatiquePartie genre;
        uint32_t valeur;
        bool accepte;
    };
    // The accepted value depends on the kind: a subject number for GAPMatiere, an existing pupil
    // for GAPEleve, 0 for GAPPermanence. GAPDedoublement takes 2 and refuses 3. The number eleve +
    // 100 is used as one that no pupil has.
    const Cas cas[] = {
        {GAPMatiere, 0, false},         {GAPMatiere, Maths, true}, {GAPDedoublement, 3, false},
        {GAPDedoublement, 2, true},     {GAPPermanence, 1, false}, {GAPPermanence, 0, true},
        {GAPEleve, eleve + 100, false}, {GAPEleve, eleve, true},   {GAPFillesGarcons, 0, false},
    };
    int rang = 0;
    for (const Cas &c : cas) {
        // Counted anew for each case, because parts accepted earlier stay in Plain and raise the
        // total.
        const int32_t avant = Base->XiPartieDeClasse->NombreArticles();
        uint32_t cree = 0;
        const QString nom = u"G%1"_s.arg(++rang);
        if (c.accepte) {
            Parties->CreerParGenerationAuto(nom, Classe, Plain, c.genre, c.valeur, cree);
            // Kind and value are both read back from the new row, which shows they were stored as
            // given.
            EXPECT_EQ(Base->XiPartieDeClasse->GetGeneration(cree), std::pair(c.genre, c.valeur))
                << rang;
            continue;
        }
        // Only EArgumentInvalide is caught, so a refusal of another type fails the test. The count
        // after it shows that no part was left behind.
        try {
            Parties->CreerParGenerationAuto(nom, Classe, Plain, c.genre, c.valeur, cree);
            ADD_FAILURE() << rang;
        } catch (const EArgumentInvalide &e) {
            EXPECT_EQ(e.Message(), u"valeur génération invalide"_s) << rang;
        }
        EXPECT_EQ(Base->XiPartieDeClasse->NombreArticles(), avant) << rang;
    }
}

// The first part of a partition recolours the class; the second does not.
TEST_F(TEssaiPartieDeClasse, CouleursAuPremierePartie) {
    const uint32_t nouvelle = PartitionDe(GAPAucun, false, u"Langues"_s);
    TypePartition p = Base->XiPartition->GetExistant(nouvelle);
    // This colour is a marker: if it is still there after a creation, the class was not
    // recoloured.
    p.CouleurParties = TColor(0x123456);
    Base->XiPartition->Modifier(nouvelle, p);
    uint32_t cree = 0;
    Parties->Creer(u"ANG"_s, Classe, nouvelle, false, cree);
    const TColor apresPremiere = Base->XiPartition->GetExistant(nouvelle).CouleurParties;
    EXPECT_NE(apresPremiere, TColor(0x123456));
    // The row is read again before the marker is put back, so that the stale copy in p does not
    // overwrite what the first creation stored.
    p = Base->XiPartition->GetExistant(nouvelle);
    p.CouleurParties = TColor(0x123456);
    Base->XiPartition->Modifier(nouvelle, p);
    Parties->Creer(u"ALL"_s, Classe, nouvelle, false, cree);
    EXPECT_EQ(Base->XiPartition->GetExistant(nouvelle).CouleurParties, TColor(0x123456));
}

// The changes of one field, with the rules of the pupil parts and of the national divisions.
TEST_F(TEssaiPartieDeClasse, ChangementsDeChamps) {
    const uint32_t eleves = PartitionDe(GAPEleve, false, u"Elèves"_s);
    const uint32_t eleve = Base->CreerEleve(u"UN"_s);
    uint32_t pe = 0;
    Parties->CreerParGenerationAuto(u"UN"_s, Classe, eleves, GAPEleve, eleve, pe);
    EXPECT_THROW(Parties->ModifierNom(pe, u"AUTRE"_s), EErreurModificationGAPEleve);
    EXPECT_THROW(Parties->ModifierEffectif(pe, 3), EErreurModificationGAPEleve);
    const TypePartieDeClasse avant = Base->XiPartieDeClasse->GetExistant(pe);
    // Neither call raises: the pupil part keeps its kind and value, and a number with no part is
    // passed over.
    Parties->ModifierGenerationAutomatique(pe, GAPEleve, 0);
    Parties->ModifierGenerationAutomatique(pe + 1000, GAPMatiere, 0);
    EXPECT_EQ(Base->XiPartieDeClasse->GetGeneration(pe),
              std::pair(avant.GenerationAutomatique, avant.ValeurGeneration));
    // The value is stored as given, 7 here, whereas creation refuses 3 for the same kind.
    Parties->ModifierGenerationAutomatique(A, GAPDedoublement, 7);
    EXPECT_EQ(Base->XiPartieDeClasse->GetGeneration(A), std::pair(GAPDedoublement, 7u));
    // The subject variant does look its argument up: 0 is no subject and raises.
    EXPECT_THROW(Parties->ModifierGenerationAutomatiqueMatiere(A, 0), EExceptionArticleInexistant);

    TypeDivisionGEP d = Base->XiDivisionGEP->Defaut();
    d.Nom = u"3E1"_s;
    d.Effectif = 24;
    const uint32_t division = Base->XiDivisionGEP->Creer(d);
    // S1 receives both the name and the headcount of the division, 3E1 and 24.
    Parties->ModifierDivisionGEP(S1, division, true);
    EXPECT_EQ(Base->XiPartieDeClasse->GetExistant(S1).NomDivisionGEP, u"3E1"_s);
    EXPECT_EQ(Base->XiPartieDeClasse->GetEffectif(S1), 24u);
    // A part that has pupils keeps its headcount.
    Parties->ModifierDivisionGEP(A, division, false);
    // Nothing of the division reaches A: the headcount reads 0 and the name stays empty.
    EXPECT_EQ(Base->XiPartieDeClasse->GetEffectif(A), 0u);
    EXPECT_EQ(Base->XiPartieDeClasse->GetExistant(A).NomDivisionGEP, QString());
    // Division 0 detaches the part: the name is emptied but the 24 copied earlier stays. A
    // non-zero number without a row raises instead, as the last call shows.
    Parties->ModifierDivisionGEP(S1, 0, true);
    EXPECT_EQ(Base->XiPartieDeClasse->GetExistant(S1).NomDivisionGEP, QString());
    EXPECT_EQ(Base->XiPartieDeClasse->GetEffectif(S1), 24u);
    EXPECT_THROW(Parties->ModifierDivisionGEP(S1, division + 100, true),
                 EExceptionArticleInexistant);
}

// The deletion takes every row naming the part, and the partition with its last part; a
// Dorvane part loses its kind before its pupils leave and goes once.
TEST_F(TEssaiPartieDeClasse, SuppressionAvecCeQuiLaNomme) {
    // Lier writes both directions, so A is named by four rows. Finding none left on S1 or S2 shows
    // that both directions went with it.
    Lier(A, S1);
    Lier(S2, A);
    // Permanence is the last part of Etude, so the partition goes too. Plain outlives A because B
    // is still in it.
    Parties->Supprimer(Permanence, {}, {});
    EXPECT_FALSE(Base->XiPartieDeClasse->Existe(Permanence));
    EXPECT_FALSE(Base->XiPartition->Existe(Etude));
    Parties->Supprimer(A, {}, {});
    EXPECT_FALSE(Base->XiPartieDeClasse->Existe(A));
    EXPECT_TRUE(Base->XiPartition->Existe(Plain));
    EXPECT_TRUE(Base->XiRelationPartiesDeClasse->RelationsDePartie(S1).isEmpty());
    EXPECT_TRUE(Base->XiRelationPartiesDeClasse->RelationsDePartie(S2).isEmpty());
    // The whole list is compared: one removal, Mobile from A, and none from deleting Permanence.
    EXPECT_EQ(Ressources->Appels, QStringList{u"enlever %1 de %2"_s.arg(Mobile).arg(A)});
    EXPECT_EQ(Substitut->Verrous, 0);

    // A Dorvane part whose pupils' removal comes back to delete it.
    const uint32_t dv = Partie(Classe, Partition(Classe, GADorvaneGAEV, u"Siècle"_s), u"DV"_s);
    const uint32_t e = Base->CreerEleve(u"DORV"_s);
    Appartenir(e, G::PartieDivision, dv, Debut, Fin);
    // Emptied so that the count at the end covers the deletion of dv alone.
    Ressources->Appels.clear();
    QList<TypeGenreGenerationAutomatiquePartie> genres;
    // The hook re-enters Supprimer for the part whose deletion is still running. It reads the kind
    // first, while the row exists; the outer call must already have set it to GAPAucun, and must
    // then cope with a row the inner call has deleted.
    Ressources->ApresEnlever = [&](uint32_t APartie) {
        genres.append(Base->XiPartieDeClasse->GetGenerationAutomatique(APartie));
        Parties->Supprimer(APartie, {}, {});
    };
    Parties->Supprimer(dv, {}, {});
    EXPECT_EQ(genres, QList{GAPAucun});
    EXPECT_FALSE(Base->XiPartieDeClasse->Existe(dv));
    // One removal for two nested deletions: the pupil's rows are gone before the hook runs, so the
    // inner deletion has nobody left to take out.
    EXPECT_EQ(Ressources->Appels.size(), 1);
}

// A refused deletion changes nothing; an array goes on past it under ContinuerSiErreur.
TEST_F(TEssaiPartieDeClasse, SuppressionRefusee) {
    const uint32_t devoir =
        Devoir(Service(Maths, Professeur(u"P"_s), Classe, Groupe), Debut + 10, {Mobile});
    // Without this work the deletion of A would have no notes to be refused for, so the test stops
    // here if it was not created.
    ASSERT_NE(devoir, 0u);
    const TInstantaneBase avant = Instantane();
    try {
        // The second argument lists the grounds for refusal: notes here, parts of a fixed
        // partition in the next call.
        Parties->Supprimer(A, {DBSC_Notes}, {});
        ADD_FAILURE() << "partie avec notes supprimée";
    } catch (const EErreurSuppressionPartiesAvecNotes &e) {
        EXPECT_EQ(e.Message(),
                  u"Suppression d'une partie de classe avec des notes, appréciations ou "
                  u"évaluations"_s);
    }
    try {
        Parties->Supprimer(S1, {DBSC_PartiesFixes}, {});
        ADD_FAILURE() << "partie fixe supprimée";
    } catch (const EErreurSuppressionPartiesSystem &e) {
        EXPECT_EQ(e.Message(), u"Suppression d'une partie d'une partition non modifiable"_s);
    }
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    // A stands between two parts that can go: B shows that an earlier success is kept, Permanence
    // that the loop continues after the failure.
    const uint32_t parties[] = {B, A, Permanence};
    const TPtr<IResultat> r =
        Parties->SupprimerTableau(parties, {DBSC_Notes}, {}, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    // The general result has to be queried for its array interface to obtain the numbers that
    // failed.
    EXPECT_EQ(Interroger<IResultatOperationTableau>(r)->NumerosEchecs(), QList<uint32_t>{A});
    EXPECT_TRUE(Base->XiPartieDeClasse->Existe(A));
    EXPECT_FALSE(Base->XiPartieDeClasse->Existe(B));
    EXPECT_FALSE(Base->XiPartieDeClasse->Existe(Permanence));
    EXPECT_EQ(Substitut->Verrous, 0);
}

// A part that detached homework entries name has the homework book brought into line before
// its row goes, and a refusal there undoes the whole deletion; a part that none names is
// deleted without the homework book.
TEST_F(TEssaiPartieDeClasse, SuppressionEtCahierDeTexte) {
    // No homework service is in the list yet, so this passes only if the deletion does not ask for
    // one.
    Parties->Supprimer(B, {}, {});
    EXPECT_FALSE(Base->XiPartieDeClasse->Existe(B));

    TypeDetachementCDT d{};
    d.NumeroMatiere = Maths;
    const uint32_t detachement = Base->XiDetachementCDT->Creer(d);
    // This row names A as a resource of the detached entry, which is what makes its deletion call
    // on the homework service.
    Base->XiRelationDetachementCDTRessource->Creer(TypeRelationDetachementCDTRessource{
        0, detachement, A, G::PartieDivision, DomainePlein, Maths});
    const TInstantaneBase avant = Instantane();
    // The lookup of the homework service fails because none is registered, and the empty
    // difference shows that the deletion was rolled back.
    EXPECT_THROW(Parties->Supprimer(A, {}, {}), EProxyNonRecense_GraveNePasIgnorer);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    const TPtr<TFauxCahierDeTexte> cahier = Creer<TFauxCahierDeTexte>(&Liste, Base.get());
    // The service is now found but raises during its update, a later point of failure that must
    // leave the base just as unchanged.
    cahier->RefuserMAJ = true;
    EXPECT_THROW(Parties->Supprimer(A, {}, {}), EEtapeRefusee);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    EXPECT_EQ(Substitut->Verrous, 0);

    cahier->RefuserMAJ = false;
    Parties->Supprimer(A, {}, {});
    EXPECT_EQ(cahier->Appels, QStringList{u"maj %1 %2"_s.arg(int(G::PartieDivision)).arg(A)});
    EXPECT_FALSE(Base->XiPartieDeClasse->Existe(A));
}
