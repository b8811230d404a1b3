/*
 * Checks the rules of lists and of their two kinds of member: entities such as classes and groups,
 * and persons. The fixture's helpers insert rows through the tables' own Creer, so the key and
 * reference checks run on each insertion, and the numbers returned serve as the expected answers
 * of the look-ups. A list must exist before its members, and one that still has a member cannot be
 * deleted. 999 is used as a number that no row has.
 */
#include "school/communication/ListeDiffusion.h"
#include "school/communication/RelationListeDiffusionEntite.h"
#include "school/communication/RelationListeDiffusionIndividu.h"

#include "school/BaseEcoleEssai.h"
#include "school/familles/FamillesEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/classes/Groupe.h"
#include "school/familles/Responsable.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"
#include "school/types/GenresInternet.h"
#include "school/types/GenresVieScolaire.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
using GE = TypeGenreInternetEntite;
using GI = TypeGenreInternetIndividu;

// Members are initialised in the order declared, so Base must stay first: the table references and
// the two teachers are taken from it. googletest builds the fixture anew for each test.
struct TListesEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiListeDiffusion &Listes = *Base->XiListeDiffusion;
    TXiRelationListeDiffusionEntite &Entites = *Base->XiRelationListeDiffusionEntite;
    TXiRelationListeDiffusionIndividu &Individus = *Base->XiRelationListeDiffusionIndividu;
    uint32_t Prof = CreerProfesseurEssai(*Base, u"Martin"_s);
    uint32_t Prof2 = CreerProfesseurEssai(*Base, u"Durand"_s);

    uint32_t Liste(const QString &ANom, uint32_t AProprietaire, bool APublique = false,
                   TypeGenreIndividuAuteur AGenre = GIA_Professeur) {
        return Listes.Creer(TypeListeDiffusion{0, ANom, AGenre, AProprietaire, APublique});
    }
    uint32_t Groupe(const QString &ANom) {
        TypeGroupe r;
        // The defaults come before the names, so that they cannot overwrite them.
        Base->XiGroupe->ValeursParDefautDe(r);
        r.NomTav = r.NomDorvane = ANom;
        return Base->XiGroupe->Creer(r);
    }
    // AEntite is a number in the table that AGenre designates; AGenres is the set of persons
    // concerned within that entity.
    uint32_t Entite(uint32_t AListe, GE AGenre, uint32_t AEntite,
                    TypeGenresInternetIndividu AGenres) {
        return Entites.Creer(TypeRelationListeDiffusionEntite{0, AListe, AGenre, AEntite, AGenres});
    }
    uint32_t Individu(uint32_t AListe, GI AGenre, uint32_t AIndividu) {
        return Individus.Creer(TypeRelationListeDiffusionIndividu{0, AListe, AGenre, AIndividu});
    }
};
} // namespace

// One name per owner: two owners may share it, one owner may not.
TEST_F(TListesEssai, NomsParProprietaire) {
    const uint32_t a = Liste(u"Conseil"_s, Prof, true);
    const uint32_t b = Liste(u"Conseil"_s, Prof2);
    const uint32_t c = Liste(u"Parents"_s, Prof);
    // List a is public and this one is not, yet it is refused: the public flag is no part of the
    // key.
    EXPECT_THROW(Liste(u"Conseil"_s, Prof), EExceptionCreationImpossible);
    // The owner's genre is part of the key.
    const uint32_t d = Liste(u"Conseil"_s, 0, true, GIA_Administratif);

    EXPECT_EQ(Listes.NumeroListeDeNom(u"Conseil"_s, GIA_Professeur, Prof2), b);
    EXPECT_EQ(Listes.NumeroListeDeNom(u"Conseil"_s, GIA_Administratif, 0), d);
    EXPECT_EQ(Listes.NumeroListeDeNom(u"Autre"_s, GIA_Professeur, Prof), 0u);
    EXPECT_EQ(Listes.ListesDeProprietaire(Prof, GIA_Professeur), (TCardinalDynArray{a, c}));
    // The two answers share out the four lists; the creation refused above left no row in either.
    EXPECT_EQ(Listes.ListesPubliques(true), (TCardinalDynArray{a, d}));
    EXPECT_EQ(Listes.ListesPubliques(false), (TCardinalDynArray{b, c}));
    EXPECT_EQ(Listes.NomDeListe(c), u"Parents"_s);
    EXPECT_EQ(Listes.NomDeListe(999), QString());
    EXPECT_TRUE(Listes.EstListeDe(Prof, GIA_Professeur, a));
    EXPECT_FALSE(Listes.EstListeDe(Prof, GIA_Personnel, a));
    EXPECT_FALSE(Listes.EstListeDe(Prof2, GIA_Professeur, a));
    // Owner 0 under GIA_Administratif is a valid pair, that of d, so a missing list must answer
    // false even when asked about that pair.
    EXPECT_FALSE(Listes.EstListeDe(0, GIA_Administratif, 999));

    EXPECT_THROW(Liste(u"Perdue"_s, 999), EExceptionReferencementInvalide);
    // Prof2 still owns b, which is enough to keep the teacher.
    EXPECT_THROW(Base->XiProfesseur->Supprimer(TCardinalDynArray{Prof2}),
                 EExceptionReferencementArticleSurSuppression);
}

TEST_F(TListesEssai, MembresEntites) {
    const uint32_t l = Liste(u"Conseil"_s, Prof), m = Liste(u"Autre"_s, Prof);
    const uint32_t c3a = Base->CreerClasse(u"3A"_s), c3b = Base->CreerClasse(u"3B"_s);
    const uint32_t g = Groupe(u"Latin"_s);
    const TypeGenresInternetIndividu profs{GI::InternetIndividu_Professeur};
    const TypeGenresInternetIndividu eleves{GI::InternetIndividu_Eleve,
                                            GI::InternetIndividu_Parent};
    EXPECT_EQ(Entites.GenresConcernesDeListe(l), TypeGenresInternetIndividu{});

    // 3B joins before 3A so that creation order and key order disagree. With c3a = 1 and c3b = 2,
    // ma comes first in the key although mb is older, and the list's set is the teachers alone.
    const uint32_t mb = Entite(l, GE::InternetEntite_Classe, c3b, eleves);
    const uint32_t ma = Entite(l, GE::InternetEntite_Classe, c3a, profs);
    const uint32_t mg = Entite(l, GE::InternetEntite_Groupe, g, eleves);
    const uint32_t mr = Entite(l, GE::InternetEntite_ClasseAvecElevesRattaches, c3a, eleves);
    const uint32_t autre = Entite(m, GE::InternetEntite_Classe, c3a, eleves);
    // The set of genres differs from that of ma, but it is not in the key: list, genre and entity
    // already exist together.
    EXPECT_THROW(Entite(l, GE::InternetEntite_Classe, c3a, eleves), EExceptionCreationImpossible);

    // The first member in key order (genre, then entity) gives the set, whatever the others.
    const uint32_t premier = c3a < c3b ? ma : mb;
    EXPECT_EQ(Entites.GenresConcernesDeListe(l), Entites.Get(premier)->GenresIndividuConcernes);
    EXPECT_EQ(Entites.GenresConcernesDeListe(m), eleves);

    EXPECT_EQ(Entites.EntitesDeListe(l, GE::InternetEntite_Groupe), TCardinalDynArray{g});
    // Entities come by number, not in the order they joined; min and max spare the test from
    // assuming which class got the lower one.
    EXPECT_EQ(Entites.EntitesDeListe(l, GE::InternetEntite_Classe),
              (TCardinalDynArray{std::min(c3a, c3b), std::max(c3a, c3b)}));
    EXPECT_EQ(Entites.EntitesDeListe(l, GE::InternetEntite_ClasseAvecElevesRattaches),
              TCardinalDynArray{c3a});
    EXPECT_EQ(Entites.NumeroMembreEntite(l, GE::InternetEntite_Groupe, g), mg);
    EXPECT_EQ(Entites.NumeroMembreEntite(l, GE::InternetEntite_Groupe, 999), 0u);
    // These are the members' own numbers, across lists. mr is left out: it holds the same class,
    // but under another genre.
    EXPECT_EQ(Entites.MembresDeEntite(c3a, GE::InternetEntite_Classe),
              (TCardinalDynArray{ma, autre}));
    EXPECT_EQ(Entites.MembresEntiteDeListe(m), TCardinalDynArray{autre});
    // mb, ma, mg and mr; the refused duplicate is not counted.
    EXPECT_EQ(Entites.MembresEntiteDeListe(l).size(), 4);
    EXPECT_EQ(Entites.ListesDeEntite(c3a, GE::InternetEntite_Classe),
              (TCardinalDynArray{std::min(l, m), std::max(l, m)}));
    EXPECT_EQ(Entites.ListesDeEntite(c3a, GE::InternetEntite_ClasseAvecElevesRattaches),
              TCardinalDynArray{l});
    (void)mr;

    // The entity follows its genre's table, and neither reference may be 0.
    EXPECT_THROW(Entite(l, GE::InternetEntite_Groupe, 999, eleves),
                 EExceptionReferencementInvalide);
    EXPECT_THROW(Entite(0, GE::InternetEntite_Groupe, g, eleves), EExceptionReferencementInvalide);
    EXPECT_THROW(Entite(m, GE::InternetEntite_Groupe, 0, eleves), EExceptionReferencementInvalide);
    EXPECT_THROW(Listes.Supprimer(TCardinalDynArray{m}),
                 EExceptionReferencementArticleSurSuppression);
}

// A person is a member once per list and genre: one number as a parent and as a pupil makes
// two members.
TEST_F(TListesEssai, MembresIndividus) {
    const uint32_t l = Liste(u"Conseil"_s, Prof), m = Liste(u"Autre"_s, Prof);
    const uint32_t eleve = Base->CreerEleve(u"Durand"_s);
    // A guardian and a pupil of one number.
    int suivant = 0;
    // Equal numbers are reached by creating rows in whichever table lags. With eleve = 3 and a
    // first guardian numbered 1, two more guardians reach 3 and the second loop does not run; with
    // eleve = 1 and a guardian numbered 3, pupils are added up to 3.
    uint32_t parent = CreerResponsableEssai(*Base, u"Durand"_s);
    while (parent < eleve) parent = CreerResponsableEssai(*Base, u"Durand %1"_s.arg(++suivant));
    uint32_t eleveMeme = eleve;
    while (eleveMeme < parent) eleveMeme = Base->CreerEleve(u"Petit %1"_s.arg(++suivant));
    // The loops stop at "not less than", so a gap in the numbering could overshoot. The checks
    // below need equality, hence an assertion that ends the test.
    ASSERT_EQ(eleveMeme, parent);

    const uint32_t commeParent = Individu(l, GI::InternetIndividu_Parent, parent);
    const uint32_t commeEleve = Individu(l, GI::InternetIndividu_Eleve, parent);
    const uint32_t prof = Individu(l, GI::InternetIndividu_Professeur, Prof);
    const uint32_t ailleurs = Individu(m, GI::InternetIndividu_Eleve, parent);
    EXPECT_NE(commeParent, commeEleve);
    EXPECT_THROW(Individu(l, GI::InternetIndividu_Eleve, parent), EExceptionCreationImpossible);

    // The person comes before the genre here, whereas NumeroMembreEntite takes the genre before
    // the entity.
    EXPECT_EQ(Individus.NumeroMembreIndividu(l, parent, GI::InternetIndividu_Parent), commeParent);
    EXPECT_EQ(Individus.NumeroMembreIndividu(l, parent, GI::InternetIndividu_Eleve), commeEleve);
    EXPECT_EQ(Individus.NumeroMembreIndividu(l, parent, GI::InternetIndividu_Personnel), 0u);
    EXPECT_EQ(Individus.IndividusDeListe(l, GI::InternetIndividu_Eleve), TCardinalDynArray{parent});
    EXPECT_EQ(Individus.IndividusDeListe(l, GI::InternetIndividu_Professeur),
              TCardinalDynArray{Prof});
    EXPECT_EQ(Individus.IndividusDeListe(l, GI::InternetIndividu_Inspecteur), TCardinalDynArray{});
    // parent is passed as a pupil's number, which the equality above allows; commeParent must not
    // appear.
    EXPECT_EQ(Individus.MembresDeIndividu(parent, GI::InternetIndividu_Eleve),
              (TCardinalDynArray{commeEleve, ailleurs}));
    EXPECT_EQ(Individus.ListesDeIndividu(parent, GI::InternetIndividu_Eleve),
              (TCardinalDynArray{std::min(l, m), std::max(l, m)}));
    EXPECT_EQ(Individus.ListesDeIndividu(parent, GI::InternetIndividu_Parent),
              TCardinalDynArray{l});
    EXPECT_EQ(Individus.MembresIndividuDeListe(m), TCardinalDynArray{ailleurs});
    EXPECT_EQ(Individus.MembresIndividuDeListe(l).size(), 3);
    (void)prof;

    // The person follows his genre's table: a pupil seen as his parents is a pupil.
    EXPECT_THROW(Individu(l, GI::InternetIndividu_Personnel, 999), EExceptionReferencementInvalide);
    EXPECT_NE(Individu(l, GI::InternetIndividu_ParentEleve, eleve), 0u);
    // A member may not have number 0, although a list accepts owner 0 under GIA_Administratif.
    EXPECT_THROW(Individu(l, GI::InternetIndividu_Inspecteur, 0), EExceptionReferencementInvalide);
    // Only commeParent refers to the guardian; the pupil members of the same number refer to the
    // pupils' table.
    EXPECT_THROW(Base->XiResponsable->Supprimer(TCardinalDynArray{parent}),
                 EExceptionReferencementArticleSurSuppression);
}
