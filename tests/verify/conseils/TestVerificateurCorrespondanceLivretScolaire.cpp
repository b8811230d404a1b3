/*
 * These tests run the verifier of record-book correspondences over a small school year and look at
 * both its report and the table it leaves behind. The fixture builds two classes, a group, four
 * services, a track with its record book and one pupil; the tests add correspondence rows on
 * chosen services. Verifier(false) gives the report while the rows stay as they are, then
 * Verifier(true) corrects, and a last Verifier(false) that comes back empty shows that the
 * correction leaves nothing to report. A wrong row is either moved to another service or deleted,
 * depending on what is wrong with it.
 */
#include "verify/conseils/VerificateurCorrespondanceLivretScolaire.h"

#include "school/requetes/AnneeScolaireEssai.h"
#include "verify/VerificationEssai.h"

#include "school/classes/Eleve.h"
#include "school/classes/Groupe.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/cours/Matiere.h"
#include "school/cours/MetaMatiere.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/CorrespondanceLivretScolaire.h"
#include "school/enseignements/EnseignementLivretScolaire.h"
#include "school/enseignements/Service.h"
#include "school/enseignements/SousMatiere.h"
#include "school/etablissement/Filiere.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Class 4A and its group LV2; maths in 4A with its Oral, maths in LV2 inside 4A; a pupil of
// 4A all year on a track whose record book holds the common teaching of one meta-subject.
struct CorrespondanceVerifiee : TAnneeScolaireEssai {
    uint32_t A = 0, B = 0, Lv2 = 0, Maths = 0, Oral = 0, Prof = 0;
    uint32_t Meta = 0, Filiere = 0, Eleve = 0;
    uint32_t ServiceA = 0, ServiceOral = 0, ServicePartie = 0, ServiceB = 0;

    // The order matters, since rows are linked by the numbers that Creer returns: class and group
    // before their relation, subject before sub-subject, father service before its children, track
    // and meta-subject before the record-book row that joins them.
    void SetUp() override {
        TAnneeScolaireEssai::SetUp();
        A = Base->CreerClasse(u"4A"_s);
        B = Base->CreerClasse(u"4B"_s);
        TypeGroupe g;
        Base->XiGroupe->ValeursParDefautDe(g);
        g.NomTav = g.NomDorvane = u"LV2"_s;
        Lv2 = Base->XiGroupe->Creer(g);
        // Makes 4A a component of LV2, which is what lets ServicePartie name both the class A and
        // the group Lv2.
        Base->XiRelationGroupeComposante->Creer(
            TypeRelationGroupeComposante{0, Lv2, A, TypeGenreRessource::Classe});
        TypeMatiere m;
        Base->XiMatiere->ValeursParDefautDe(m);
        m.Code = m.Libelle = u"MATHS"_s;
        Maths = Base->XiMatiere->Creer(m);
        Oral = Base->XiSousMatiere->Creer(TypeSousMatiere{0, Maths, u"Oral"_s});
        Prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"PIC"_s, u"Ana"_s));
        // A father of 0 makes a top service, so ServiceA and ServiceB head their own families.
        // ServiceOral and ServicePartie both take ServiceA as father, one by its sub-subject
        // genre, the other by its group.
        ServiceA = Service(A, 0, 0);
        ServiceOral = Service(A, 0, ServiceA, GS_SousMatiere);
        ServicePartie = Service(A, Lv2, ServiceA);
        ServiceB = Service(B, 0, 0);

        TypeMetaMatiere mm;
        Base->XiMetaMatiere->ValeursParDefautDe(mm);
        mm.Libelle = u"MATHEMATIQUES"_s;
        Meta = Base->XiMetaMatiere->Creer(mm);
        TypeFiliere f;
        Base->XiFiliere->ValeursParDefautDe(f);
        f.LibelleCourt = f.LibelleLong = u"GENERALE"_s;
        Filiere = Base->XiFiliere->Creer(f);
        TypeEnseignementLivretScolaire e;
        Base->XiEnseignementLivretScolaire->ValeursParDefautDe(e);
        e.NumeroFiliere = Filiere;
        e.NumeroMetaMatiere = Meta;
        // The record book holds this one row, for Meta as common teaching. A correspondence on the
        // same meta-subject with EnsSpecialite therefore finds no match.
        e.GenreEnseignement = EnsCommun;
        Base->XiEnseignementLivretScolaire->Creer(e);

        Eleve = Base->CreerEleve(u"DURAND"_s);
        // Works on a copy of the row; the track reaches the table through Modifier.
        TypeEleve el = *Base->XiEleve->Get(Eleve);
        el.NumeroFiliere = Filiere;
        Base->XiEleve->Modifier(Eleve, el);
        // The pupil belongs to 4A from 1 September 2021 to 1 July 2022 and gets no link to 4B,
        // which is what makes ServiceB incompatible with him.
        Base->XiRelationRessourceEleve->Creer(TypeRelationRessourceEleve{
            0, TypeGenreRessource::Classe, A, Eleve, J(2021, 9, 1), J(2022, 7, 1)});
    }
    // A service of APere; a top service names itself.
    uint32_t Service(uint32_t AClasse, uint32_t AGroupe, uint32_t APere,
                     TypeGenreService AGenre = GS_Matiere) {
        TypeService r;
        Base->XiService->ValeursParDefautDe(r);
        r.GenreService = AGenre;
        // NumeroMatiere changes meaning with the genre: the number of a subject for GS_Matiere,
        // that of a sub-subject otherwise.
        r.NumeroMatiere = AGenre == GS_Matiere ? Maths : Oral;
        r.NumeroClasse = AClasse;
        r.NumeroGroupe = AGroupe;
        r.NumeroProfesseur = Prof;
        const uint32_t n = Base->XiService->Creer(r);
        // The father is stored as an Ident, and a top service needs its own. The row is thus
        // created first, read back to get its Ident, then modified: Service(A, 0, 0) ends with
        // IdentServicePere equal to its own Ident.
        r = Base->XiService->GetExistant(n);
        r.IdentServicePere = Base->XiService->GetExistant(APere ? APere : n).Ident;
        Base->XiService->Modifier(n, r);
        return n;
    }
    // Pupil, meta-subject and date are the same for each row made here, so the service and the
    // teaching genre alone decide what the verifier finds.
    uint32_t Correspondance(uint32_t AService, TypeGenreEnseignement AGenre = EnsCommun) {
        return Base->XiCorrespondanceLivretScolaire->Creer(
            TypeCorrespondanceLivretScolaire{0, Meta, AGenre, AService, Eleve, J(2021, 9, 1)});
    }
    // An empty text means that the run found nothing to report.
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurCorrespondanceLivretScolaire>(
            *Base, Base->XiCorrespondanceLivretScolaire, ACorriger);
    }
    // Looks the row up again at each call, so a test sees the value left by the last run. After a
    // correction the tests check the pointer before reading it, as the row may have been deleted.
    const TypeCorrespondanceLivretScolaire *Lue(uint32_t ANumero) {
        return Base->XiCorrespondanceLivretScolaire->Get(ANumero);
    }
};

// A sub-subject service moves to its father; a service part to the head of its family.
TEST_F(CorrespondanceVerifiee, ServiceRemonteAuServiceMatiere) {
    const uint32_t surOral = Correspondance(ServiceOral, EnsCommun);
    const QString test = Verifier(false);
    EXPECT_TRUE(EntreesDeLArticle(test, u"TXiCorrespondanceLivretScolaire"_s, surOral)
                    .contains(u"Service non autorisé dans la correspondance livret scolaire"_s))
        << test.toStdString();
    // The first run reports the row but must not move it.
    EXPECT_EQ(Lue(surOral)->NumeroService, ServiceOral);
    const QString correction = Verifier(true);
    EXPECT_TRUE(correction.contains(u"Modification article effectuée"_s))
        << correction.toStdString();
    ASSERT_TRUE(Lue(surOral));
    EXPECT_EQ(Lue(surOral)->NumeroService, ServiceA);
    EXPECT_EQ(Verifier(false), QString());

    // The corrected row now stands on ServiceA for the same pupil and meta-subject. It is removed
    // so that what the next run reports can come from surPartie alone.
    Base->XiCorrespondanceLivretScolaire->SupprimerNumeros(TCardinalDynArray{surOral});
    const uint32_t surPartie = Correspondance(ServicePartie);
    EXPECT_NE(Verifier(false), QString());
    Verifier(true);
    ASSERT_TRUE(Lue(surPartie));
    EXPECT_EQ(Lue(surPartie)->NumeroService, ServiceA);
    EXPECT_EQ(Verifier(false), QString());
}

// A pupil outside the service's class, or a track without that teaching: the row goes.
TEST_F(CorrespondanceVerifiee, EleveEtLivretIncompatiblesSupprimes) {
    // The row that breaks no rule: the pupil is in 4A and the record book has Meta as common
    // teaching. It must outlive the correction that removes the two others.
    const uint32_t saine = Correspondance(ServiceA);
    const uint32_t autreClasse = Correspondance(ServiceB);
    const uint32_t autreGenre = Correspondance(ServiceA, EnsSpecialite);
    const QString test = Verifier(false);
    EXPECT_TRUE(EntreesDeLArticle(test, u"TXiCorrespondanceLivretScolaire"_s, autreClasse)
                    .contains(u"Eleve et service incompatible dans la correspondance livret "
                              u"scolaire "_s))
        << test.toStdString();
    EXPECT_TRUE(EntreesDeLArticle(test, u"TXiCorrespondanceLivretScolaire"_s, autreGenre)
                    .contains(u"Métamatière non présente dans le livret scolaire pour le genre "
                              u"enseignement"_s))
        << test.toStdString();
    // Three rows created, three still there: the check alone deletes nothing.
    EXPECT_EQ(Base->XiCorrespondanceLivretScolaire->NombreArticles(), 3);
    Verifier(true);
    EXPECT_TRUE(Base->XiCorrespondanceLivretScolaire->Existe(saine));
    EXPECT_FALSE(Base->XiCorrespondanceLivretScolaire->Existe(autreClasse));
    EXPECT_FALSE(Base->XiCorrespondanceLivretScolaire->Existe(autreGenre));
    EXPECT_EQ(Verifier(false), QString());
}

// A service part attached to another service: the correspondence on its class's service, or
// on the part itself once moved, cannot stand.
TEST_F(CorrespondanceVerifiee, ServiceRattacheRefuse) {
    TypeService p = Base->XiService->GetExistant(ServiceB);
    TypeService a = Base->XiService->GetExistant(ServiceA);
    // The attachment goes by Ident, not by table number, and it is set on the copy a, so it counts
    // only once Modifier has written it.
    a.IdentServiceRattachement = p.Ident;
    Base->XiService->Modifier(ServiceA, a);
    const uint32_t rattachee = Correspondance(ServiceA);
    const QString test = Verifier(false);
    EXPECT_TRUE(EntreesDeLArticle(test, u"TXiCorrespondanceLivretScolaire"_s, rattachee)
                    .contains(u"Service de rattachement dans la correspondance livret scolaire "_s))
        << test.toStdString();
    Verifier(true);
    // ServiceA still heads its own family, so there is no father to move the row to: it is
    // deleted, unlike the rows of ServiceRemonteAuServiceMatiere.
    EXPECT_FALSE(Base->XiCorrespondanceLivretScolaire->Existe(rattachee));
}

} // namespace
