/*
 * Checks the queries on school subjects: where a subject is used, whether it belongs to the
 * programme of a class, which subjects are matched with a MatiereGEP record, and how many pupils
 * have chosen each one for the forecast year. The fixture creates a base, one class and one
 * teacher, and its helpers add subjects, services, options and MEF records with just the fields
 * that matter. Usage is asked and answered as a bit mask, and the expected masks show which kind
 * of record sets which bit. Output containers are filled with a foreign value beforehand to show
 * that the calls empty them.
 */
#include "school/viescolaire/RequetesMatiere.h"

#include "school/classes/Classe.h"
#include "school/classes/MEF.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/cours/ModaliteDElection.h"
#include "school/cours/OrigineCreationThematiqueEPI.h"
#include "school/cours/RelationMatiereEleve.h"
#include "school/cours/ThematiqueEPI.h"
#include "school/eleves/GenreAnnee.h"
#include "school/enseignements/GenreService.h"
#include "school/enseignements/MatiereGEP.h"
#include "school/enseignements/RelationClasseMEF.h"
#include "school/enseignements/RelationMatiereMatiereGEP.h"
#include "school/enseignements/Service.h"
#include "school/enseignements/SousMatiere.h"
#include "school/familles/RelationMatiereMEF.h"
#include "school/notation/GenreFamilleGenerique.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/CoursEssai.h"
#include "school/types/GenreRessource.h"
#include "school/types/OptionsImpressionService.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TRequetesMatiereEssai : ::testing::Test {
    // Base is declared first because every following member is initialised from it. Members are
    // destroyed in reverse order, so it also outlives the references Q and M.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TRequetesMatiere &Q = *Base->RequetesMatiere;
    TXiMatiere &M = *Base->XiMatiere;
    uint32_t Classe = Base->CreerClasse(u"3A"_s);
    uint32_t Prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));

    uint32_t Matiere(const QString &ACode, bool AExtraite = true, bool AAP = false) {
        TypeMatiere r;
        M.ValeursParDefautDe(r);
        r.Code = r.Libelle = ACode;
        r.EstExtraite = AExtraite;
        r.AP = AAP;
        return M.Creer(r);
    }
    // With GS_SousMatiere, AMatiere is the number of a sub-subject and not of a subject, although
    // it goes into the same field.
    uint32_t Service(TypeGenreService AGenre, uint32_t AMatiere) {
        TypeService r;
        Base->XiService->ValeursParDefautDe(r);
        r.GenreService = AGenre;
        r.NumeroMatiere = AMatiere;
        r.NumeroClasse = Classe;
        r.NumeroProfesseur = Prof;
        return Base->XiService->Creer(r);
    }
    uint32_t Option(uint32_t AEleve, uint32_t AMatiere, uint32_t AOrdre, TypeGenreAnnee AAnnee) {
        // The record takes the subject before the pupil, the reverse of this helper's parameters.
        // Both are plain integers, so swapping them would still compile.
        return Base->XiRelationMatiereEleve->Creer(
            TypeRelationMatiereEleve{0, AMatiere, AEleve, AOrdre, AAnnee, Sans});
    }
    uint32_t MEF(const QString &ALibelle) {
        TypeMEF r;
        Base->XiMEF->ValeursParDefautDe(r);
        r.Formation = r.Libelle = ALibelle;
        return Base->XiMEF->Creer(r);
    }
};
} // namespace

TEST_F(TRequetesMatiereEssai, UtilisationsParMasque) {
    const uint32_t service = Matiere(u"SRV"_s), cours = Matiere(u"CRS"_s);
    const uint32_t option = Matiere(u"OPT"_s), sousMat = Matiere(u"SSM"_s);
    const uint32_t libre = Matiere(u"LIB"_s), sousLibre = Matiere(u"SSL"_s);
    Service(GS_Matiere, service);
    CreerCours(*Base, Semaines(1, 4), [&](TypeCours &C) { C.NumeroMatiere = cours; });
    Option(Base->CreerEleve(u"Durand"_s), option, 1, IA_Previsionnelle);
    const uint32_t enseignee = Base->XiSousMatiere->Creer(TypeSousMatiere{0, sousMat, u"Oral"_s});
    // The service names the sub-subject, and it is the parent subject that counts as used. The
    // sub-subject created on the next line has no service, so its parent stays unused.
    Service(GS_SousMatiere, enseignee);
    Base->XiSousMatiere->Creer(TypeSousMatiere{0, sousLibre, u"Ecrit"_s});

    const uint32_t vide = M.NumeroMatiereVide();
    // The answer holds only bits that were asked for. 130 is 128 + 2: a service answers 2 and a
    // course 128. The option answers 32, so the mask 130 | 8 | 16 = 154, which lacks that bit,
    // gives 0, while 0xFFFF lets it through.
    const struct {
        const char *Cas;
        uint32_t Matiere;
        uint16_t Demande, Attendu;
    } cas[] = {
        {"service under 130", service, 130, 2},
        {"course under 130", cours, 130, 128},
        {"option of another year", option, 130 | 8 | 16, 0},
        {"forecast option", option, 0xFFFF, 32},
        {"taught sub-subject", sousMat, 0xFFFF, 4},
        {"sub-subject no sub-service teaches", sousLibre, 0xFFFF, 0},
        {"unused", libre, 0xFFFF, 0},
        {"reserved subject", vide, 1, 1},
        {"absent subject", 999, 0xFFFF, 0},
    };
    for (const auto &c : cas)
        EXPECT_EQ(Q.UtilisationsDeLaMatiere(c.Matiere, c.Demande), c.Attendu) << c.Cas;

    EXPECT_EQ(Q.MatieresUtilisees(130), TypeEnsembleCardinal({service, cours}));
    // Four subjects count as used: those of the service, the course, the option and the taught
    // sub-subject.
    EXPECT_EQ(Q.NombreMatieresUtilisees(0xFFFF), 4);
    // The reserved subject answers bit 0 yet is never listed.
    EXPECT_FALSE(Q.MatieresUtilisees(0xFFFF).Contains(vide));
    // Bit 0 is answered by the reserved subject alone, so asking for nothing else gives an empty
    // list.
    EXPECT_TRUE(Q.MatieresUtilisees(1).IsEmpty());
    // Sub-subject 0 cannot be deleted, nor can one that a service teaches.
    EXPECT_FALSE(Q.EstSousMatiereSupprimable(0));
    EXPECT_FALSE(Q.EstSousMatiereSupprimable(enseignee));
}

TEST_F(TRequetesMatiereEssai, MatiereDesMEFDeLaClasse) {
    const uint32_t maths = Matiere(u"MATHS"_s), mef = MEF(u"3EME"_s);
    // The class reaches the subject in two steps, from class to MEF here and from MEF to subject
    // below; both links are needed for a positive answer.
    Base->XiRelationClasseMEF->Creer(TypeRelationClasseMEF{0, Classe, mef});
    auto lier = [&](TypeModaliteDElection AModalite, bool ADesactivee) {
        TypeRelationMatiereMEF r;
        Base->XiRelationMatiereMEF->ValeursParDefautDe(r);
        r.NumeroMatiere = maths;
        r.NumeroMEF = mef;
        r.ModaliteDElection = AModalite;
        r.Desactivee = ADesactivee;
        return Base->XiRelationMatiereMEF->Creer(r);
    };
    lier(Obligatoire, false);
    // The same subject and MEF are linked a second time as optional but deactivated, and a
    // deactivated link does not count.
    lier(Facultative, true);
    EXPECT_TRUE(Q.EstMatiereDesMEFDeLaClasse(Obligatoire, maths, Classe));
    EXPECT_FALSE(Q.EstMatiereDesMEFDeLaClasse(Facultative, maths, Classe));
    // The new class has no MEF, so the subject is not found even though its link to the MEF
    // exists.
    EXPECT_FALSE(Q.EstMatiereDesMEFDeLaClasse(Obligatoire, maths, Base->CreerClasse(u"3B"_s)));
    EXPECT_FALSE(Q.EstMatiereDesMEFGEPDeLaClasse(Obligatoire, maths, 999));
}

TEST_F(TRequetesMatiereEssai, MatieresAvecMatiereGEP) {
    // The establishment is read from the class so that the MatiereGEP record and the queries below
    // use the same one.
    const uint32_t etab = Base->XiClasse->Get(Classe)->NumeroEtablissementBase;
    const uint32_t liee = Matiere(u"LIEE"_s), seule = Matiere(u"SEULE"_s);
    const uint32_t nonExtraite = Matiere(u"NEX"_s, false);
    TypeMatiereGEP g{};
    g.CodeSTS = g.CodeGestion = g.Libelle = u"MATH"_s;
    g.NumeroEtablissementBase = etab;
    const uint32_t gep = Base->XiMatiereGEP->Creer(g);
    Base->XiRelationMatiereMatiereGEP->Creer(TypeRelationMatiereMatiereGEP{0, liee, gep, {}, {}});

    // The second result starts with 999, and establishment 0 must still leave it empty.
    TypeEnsembleCardinal autres{999};
    EXPECT_TRUE(Q.MatieresAvecMatiereGEP(0, true, autres).IsEmpty());
    EXPECT_TRUE(autres.IsEmpty());
    // The linked subjects are returned and the others go into the last argument, without the
    // reserved subject.
    EXPECT_EQ(Q.MatieresAvecMatiereGEP(etab, false, autres), TypeEnsembleCardinal({liee}));
    EXPECT_TRUE(autres.Contains(seule));
    EXPECT_TRUE(autres.Contains(nonExtraite));
    EXPECT_FALSE(autres.Contains(M.NumeroMatiereVide()));
    Q.MatieresAvecMatiereGEP(etab, true, autres);
    EXPECT_TRUE(autres.Contains(seule));
    // With true, the unmatched subjects are limited to those marked EstExtraite, so the one
    // created with false drops out.
    EXPECT_FALSE(autres.Contains(nonExtraite));
}

TEST_F(TRequetesMatiereEssai, ElevesPrevisionnelsEtAPOuEPI) {
    const uint32_t a = Matiere(u"A"_s), b = Matiere(u"B"_s);
    const uint32_t e1 = Base->CreerEleve(u"Un"_s), e2 = Base->CreerEleve(u"Deux"_s);
    Option(e1, a, 1, IA_Previsionnelle);
    Option(e1, b, 2, IA_Previsionnelle);
    Option(e2, a, 1, IA_Previsionnelle);
    // This option belongs to the current year, so it must not be counted among the forecast ones.
    Option(e2, b, 1, IA_EnCours);
    MappingCardinalInteger compte;
    // An entry for subject 777 is left in the map, so a count of 2 after the call shows that it
    // was emptied.
    compte.SetValue(777, 5);
    // The first pupil is listed twice and counts twice. Subject a gets 1 + 1 + 1 = 3, and b gets 1
    // + 0 + 1 = 2, as the second pupil has it only for the current year.
    const uint32_t eleves[] = {e1, e2, e1};
    Q.NombreElevesParMatierePrevisionnelle(eleves, compte);
    EXPECT_EQ(compte.Count(), 2);
    EXPECT_EQ(compte.GetValue(a), 3);
    EXPECT_EQ(compte.GetValue(b), 2);

    // The first flag asks for AP subjects and the second for EPI ones. Neither a nor b is of
    // either kind, so even both flags give false.
    EXPECT_FALSE(Q.ExisteMatiereAPOuEPI(true, true));
    const uint32_t ap = Matiere(u"AP"_s, true, true);
    EXPECT_TRUE(Q.ExisteMatiereAPOuEPI(true, false));
    EXPECT_FALSE(Q.ExisteMatiereAPOuEPI(false, true));
    // With both flags off no kind is asked for, so the answer is false although an AP subject
    // exists.
    EXPECT_FALSE(Q.ExisteMatiereAPOuEPI(false, false));
    TypeMatiere r = *M.Get(ap);
    // The same subject changes from AP to EPI, the latter being recognised by its theme number, so
    // the two single-flag answers swap.
    r.AP = false;
    r.NumeroThematiqueEPI = Base->XiThematiqueEPI->Creer(
        TypeThematiqueEPI{0, OCTEPI_Utilisateur, u"E1"_s, u"Sciences"_s, QString()});
    M.Modifier(ap, r);
    EXPECT_FALSE(Q.ExisteMatiereAPOuEPI(true, false));
    EXPECT_TRUE(Q.ExisteMatiereAPOuEPI(false, true));
    // With both flags on, one matching kind is enough.
    EXPECT_TRUE(Q.ExisteMatiereAPOuEPI(true, true));
}
