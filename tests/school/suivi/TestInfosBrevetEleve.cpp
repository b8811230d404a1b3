#include "school/suivi/InfosBrevetEleve.h"

#include "school/notation/ReferentielsCompetenceEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/etablissement/GenreFiliere.h"
#include "school/notation/OrigineCreationPalier.h"
#include "school/notation/Palier.h"
#include "school/notation/RelationElevePilierDeCompetence.h"
#include "school/suivi/EnseignementComplement.h"
#include "school/suivi/EpreuveBrevet.h"
#include "school/suivi/MentionBrevet.h"
#include "school/types/GenreRessource.h"
#include "school/types/Note.h"
#include "school/types/OptionsImpressionService.h"
#include "school/types/Type3Etats.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TInfosBrevetEssai : TReferentielsCompetenceEssai {
    TXiInfosBrevetEleve &I = *Base->XiInfosBrevetEleve;
    uint32_t Eleve = Base->CreerEleve(u"Durand"_s);

    uint32_t Infos(uint32_t AEleve, uint32_t APalier, TDateTime AAttestation = 0,
                   uint32_t AHorsSocle = 0) {
        TypeInfosBrevetEleve r;
        I.ValeursParDefautDe(r);
        r.NumeroEleve = AEleve;
        r.NumeroPalier = APalier;
        r.DateAttestationSocle = AAttestation;
        r.NumeroRelationElevePilierHorsSocle = AHorsSocle;
        return I.Creer(r);
    }
};

TEST_F(TInfosBrevetEssai, NouvelleLigneSansPointsNiAttestation) {
    TypeInfosBrevetEleve r;
    I.ValeursParDefautDe(r);
    EXPECT_TRUE(NotesEgales(r.NombreDePointsComplementaires, NoteVide));
    for (const TypeNote note : r.TableauDeNotes) EXPECT_TRUE(NotesEgales(note, NoteVide));
    EXPECT_EQ(r.DateAttestationSocle, 0.0);
    EXPECT_EQ(r.EnseignementComplement, tecAucun);
    EXPECT_EQ(r.Recu, TE_Inconnu);
    EXPECT_EQ(r.Mention, tmbAucune);
    EXPECT_EQ(r.NumeroAvisChefDEtablissement, 0u);
    // Stored as it stands, a new row is not attested.
    const uint32_t n = I.Creer([&] {
        r.NumeroEleve = Eleve;
        r.NumeroPalier = Cycle4;
        return r;
    }());
    EXPECT_TRUE(I.InfosBrevetAvecAttestation(Eleve).IsEmpty());
    EXPECT_EQ(I.DateAttestationSocleDeInfos(n), 0.0);
}

TEST_F(TInfosBrevetEssai, PointsEtBaremes) {
    const struct {
        uint8_t niveau;
        TypeNote points;
        const char *libelle, *court;
    } niveaux[] = {
        {0, NoteVide, "", ""},
        {1, 0.0, "Objectifs non atteints", "Non atteints"},
        {2, 10.0, "Objectifs atteints", "Atteints"},
        {3, 20.0, "Objectifs dépassés", "Dépassés"},
        {4, NoteVide, "", ""},
    };
    for (const auto &c : niveaux) {
        EXPECT_TRUE(NotesEgales(PointsEnseignementComplement(c.niveau), c.points)) << int(c.niveau);
        EXPECT_EQ(LibelleNiveauEnseignementComplement(c.niveau, false),
                  QString::fromUtf8(c.libelle));
        EXPECT_EQ(LibelleNiveauEnseignementComplement(c.niveau, true), QString::fromUtf8(c.court));
    }
    EXPECT_EQ(BaremeEpreuveBrevet(tebMathSciencesTechno), 100.0);
    EXPECT_EQ(BaremeEpreuveBrevet(tebFrancaisHistGeoMoralCivique), 100.0);
    EXPECT_EQ(BaremeEpreuveBrevet(tebExpOraleMaitriseLangue), 50.0);
    EXPECT_EQ(LibelleEnseignementComplement(tecAucun), QString());
    EXPECT_EQ(LibelleEnseignementComplement(tecLanguesDesSignes), u"Langue des signes française"_s);
    EXPECT_EQ(LibelleEnseignementComplement(tecLangueEtCultureEuropeennes),
              u"Langues et cultures européennes"_s);
    EXPECT_EQ(LibelleMentionBrevet(tmbAucune), QString());
    EXPECT_EQ(LibelleMentionBrevet(tmbTresBien), u"Très bien"_s);
}

TEST_F(TInfosBrevetEssai, UneLigneParEleveEtPalier) {
    const uint32_t autre = Base->CreerEleve(u"Martin"_s);
    const uint32_t c4 = Infos(Eleve, Cycle4, 45100.0);
    const uint32_t c3 = Infos(Eleve, Cycle3);
    const uint32_t lycee = Infos(Eleve, Lycee, 45200.0);
    const uint32_t sienne = Infos(autre, Cycle4);
    EXPECT_THROW(Infos(Eleve, Cycle4), EExceptionCreationImpossible);
    EXPECT_THROW(Infos(Eleve, 0), EExceptionReferencementInvalide);

    EXPECT_EQ(I.InfosBrevetDEleveEtPalier(Eleve, Cycle3), c3);
    EXPECT_EQ(I.InfosBrevetDEleveCycle4(Eleve), c4);
    EXPECT_EQ(I.InfosBrevetDEleveCycle4(autre), sienne);
    EXPECT_EQ(I.InfosBrevetDEleve(Eleve), TCardinalDynArray({c3, c4, lycee}));
    EXPECT_EQ(I.InfosBrevetDePalier(Cycle4), TCardinalDynArray({c4, sienne}));
    EXPECT_EQ(I.InfosBrevetAvecAttestation(Eleve), TypeListeCardinal({c4, lycee}));
    EXPECT_EQ(I.DateAttestationSocleDeInfos(999), 0.0);

    // Without a cycle 4 level, no row is the cycle 4 one.
    TypePalier p = *Paliers.Get(Cycle4);
    p.OrigineCreation = OCPA_Utilisateur;
    Paliers.Modifier(Cycle4, p);
    EXPECT_EQ(I.InfosBrevetDEleveCycle4(Eleve), 0u);
}

TEST_F(TInfosBrevetEssai, ResultatHorsSocle) {
    const uint32_t maths = Service(Matiere(u"MATHS"_s), Classe);
    const uint32_t horsSocle = ResultatPilier(Eleve, Pilier, Cycle4, maths);
    const uint32_t n = Infos(Eleve, Cycle4, 0, horsSocle);
    Infos(Eleve, Cycle3);
    EXPECT_EQ(I.InfosBrevetDeRelationHorsSocle(horsSocle), TCardinalDynArray({n}));
    const struct {
        const char *cas;
        uint32_t eleve, palier, pilier, attendu;
    } cas[] = {
        {"le pilier du résultat", Eleve, Cycle4, Pilier, horsSocle},
        {"un autre pilier", Eleve, Cycle4, CreerPilier(u"D9"_s, 9), 0},
        {"une ligne sans résultat", Eleve, Cycle3, Pilier, 0},
        {"pas de ligne", Eleve, Lycee, Pilier, 0},
        {"pilier 0", Eleve, Cycle4, 0, 0},
        {"élève 0", 0, Cycle4, Pilier, 0},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(I.RelationHorsSocleDEleve(c.eleve, c.palier, c.pilier), c.attendu) << c.cas;
        EXPECT_EQ(I.ServiceHorsSocleDEleve(c.eleve, c.palier, c.pilier), c.attendu ? maths : 0u)
            << c.cas;
    }
    EXPECT_THROW(Base->XiRelationElevePilierDeCompetence->Supprimer(TCardinalDynArray{horsSocle}),
                 EExceptionReferencementArticleSurSuppression);
}
} // namespace
