#include "school/suivi/OrientationEleve.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/suivi/AvisOrientation.h"
#include "school/suivi/Cycle.h"
#include "school/suivi/Option.h"
#include "school/suivi/Orientation.h"
#include "school/suivi/SecteurDActivite.h"
#include "school/suivi/Specialite.h"
#include "school/types/GenreOrientation.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Orientation, LibellesEtCompatibiliteDesOptions) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiOption &o = *base->XiOption;
    const uint32_t sansPremiere = o.Creer(TypeOption{0, u""_s, u"O2"_s, u"O3"_s});
    const uint32_t blancs = o.Creer(TypeOption{0, u"O1"_s, u"  "_s, u""_s});
    EXPECT_EQ(o.GetLibelle(sansPremiere), u"O2 - O3"_s);
    // A field of blanks counts as filled: the separator, then nothing.
    EXPECT_EQ(o.GetLibelle(blancs), u"O1 - "_s);
    EXPECT_EQ(o.GetLibelle(999), QString());
    EXPECT_EQ(o.NumeroDeOptions(u""_s, u"O2"_s, u"O3"_s), sansPremiere);
    EXPECT_THROW(o.Creer(TypeOption{0, u""_s, u"O2"_s, u"O3"_s}), EExceptionCreationImpossible);

    const TypeOption latin{0, u"LATIN"_s, u"grec"_s, u"Théâtre"_s};
    const struct {
        QString Code;
        bool Contient;
    } cas[] = {{u""_s, true},         {u"latin"_s, true},    {u"GREC"_s, true},
               {u"THÉÂTRE"_s, false}, {u"Theatre"_s, false}, {u"Théâtre"_s, true},
               {u"lat"_s, false}};
    for (const auto &c : cas)
        EXPECT_EQ(latin.ContientOption(c.Code), c.Contient) << c.Code.toStdString();

    // Positions are compared up to the smaller count: a reference of one option in the
    // second field tests only its empty first field, which always holds.
    const TypeOption sansPremiereOption{0, u""_s, u"GREC"_s, u""_s};
    EXPECT_TRUE(
        (TypeOption{0, u"latin"_s, u"allemand"_s, u""_s}).EstCompatibleAvec(sansPremiereOption));
    const TypeOption reference{0, u"LATIN"_s, u"GREC"_s, u""_s};
    EXPECT_TRUE((TypeOption{0, u"latin"_s, u"grec"_s, u""_s}).EstCompatibleAvec(reference));
    EXPECT_FALSE((TypeOption{0, u"latin"_s, u"allemand"_s, u""_s}).EstCompatibleAvec(reference));
    EXPECT_TRUE((TypeOption{0, u"latin"_s, u""_s, u""_s}).EstCompatibleAvec(reference));
    EXPECT_TRUE((TypeOption{}).EstCompatibleAvec(latin));

    const uint32_t grec = o.Creer(reference);
    const uint32_t avecGrec = o.Creer(TypeOption{0, u"latin"_s, u"grec"_s, u"italien"_s});
    const uint32_t avecAllemand = o.Creer(TypeOption{0, u"latin"_s, u"allemand"_s, u""_s});
    const uint32_t candidats[] = {avecAllemand, avecGrec, 999};
    EXPECT_EQ(o.OptionsCompatibles(grec, candidats), TableauCardinal({avecGrec}));
    EXPECT_TRUE(o.OptionsCompatibles(999, candidats).isEmpty());
}

TEST(Orientation, CyclesEtSecteurs) {
    EXPECT_EQ(LibelleDeCycle(CycleIndetermine), u"Aucun"_s);
    EXPECT_EQ(LibelleDeCycle(CycleLong), u"Long (C.L.)"_s);
    EXPECT_EQ(SuffixeDeCycle(CycleIndetermine), QString());
    EXPECT_EQ(LibelleCourtAvisOrientation(AVO_Reserve), u"Rés"_s);

    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiSecteurDActivite &s = *base->XiSecteurDActivite;
    TypeSecteurDActivite r;
    s.ValeursParDefautDe(r);
    EXPECT_EQ(r.OrigineCreation, OCSDA_Utilisateur);
    for (const QString &libelle : {u"Libre 1"_s, u"Libre 2"_s, u"Libre 3"_s}) {
        r.Libelle = libelle;
        EXPECT_NE(s.Creer(r), 0u);
    }
    EXPECT_NE(s.Creer(TypeSecteurDActivite{0, OCSDA_Expl_EnsGeneral, u"Général"_s}), 0u);
    EXPECT_THROW(s.Creer(TypeSecteurDActivite{0, OCSDA_Expl_EnsGeneral, u"Général bis"_s}),
                 EExceptionCreationImpossible);
    EXPECT_THROW(s.Creer(TypeSecteurDActivite{0, OCSDA_Utilisateur, u"Libre 1"_s}),
                 EExceptionCreationImpossible);
}

namespace {
struct TOrientationsEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiOrientation &O = *Base->XiOrientation;
    TXiSpecialite &S = *Base->XiSpecialite;
    TXiOrientationEleve &OE = *Base->XiOrientationEleve;
    uint32_t Seconde = O.Creer(TypeOrientation{0, u"Seconde"_s, CycleLong});
    uint32_t CAP = O.Creer(TypeOrientation{0, u"CAP"_s, CycleCourt});
    uint32_t Tertiaire =
        Base->XiSecteurDActivite->Creer(TypeSecteurDActivite{0, OCSDA_Utilisateur, u"Tertiaire"_s});
    uint32_t Agricole =
        Base->XiSecteurDActivite->Creer(TypeSecteurDActivite{0, OCSDA_Utilisateur, u"Agricole"_s});
    uint32_t Vente = S.Creer(TypeSpecialite{0, u"Vente"_s, CAP, Tertiaire, u""_s});
    uint32_t Cuisine = S.Creer(TypeSpecialite{0, u"Cuisine"_s, CAP, Agricole, u""_s});
    uint32_t Generale = S.Creer(TypeSpecialite{0, u"Générale"_s, Seconde, 0, u""_s});

    uint32_t Ligne(uint32_t AEleve, uint32_t AOrdre, uint32_t AOrientation, uint32_t ASpecialite) {
        TypeOrientationEleve r{};
        r.NumeroEleve = AEleve;
        r.GenreOrientation = CO_DemandeFamilleT2;
        r.Ordre = AOrdre;
        r.NumeroOrientation = AOrientation;
        r.NumeroSpecialite = ASpecialite;
        return OE.Creer(r);
    }
};
} // namespace

TEST_F(TOrientationsEssai, SpecialitesEtSecteurs) {
    EXPECT_EQ(O.GetLibelleCycle(CAP), u"Court (C.C.)"_s);
    EXPECT_EQ(O.OrientationsDeCycle(CycleCourt), TableauCardinal({CAP}));
    EXPECT_EQ(S.SpecialitesDeOrientation(CAP), TableauCardinal({Cuisine, Vente}));
    const uint32_t toutes[] = {Vente, Generale, Cuisine, Vente};
    EXPECT_EQ(S.SecteursDesSpecialites(toutes), TableauCardinal({Agricole, Tertiaire}));
    const uint32_t sansSecteur[] = {Generale};
    EXPECT_TRUE(S.SecteursDesSpecialites(sansSecteur).isEmpty());
    EXPECT_EQ(S.OrientationsDesSpecialites(toutes), TableauCardinal({CAP, Seconde}));
    const uint32_t orientations[] = {Seconde, CAP};
    EXPECT_EQ(S.SpecialitesDesOrientations(orientations),
              TableauCardinal({Cuisine, Generale, Vente}));
    // A label once per orientation; an orientation named by a speciality stays.
    EXPECT_THROW(S.Creer(TypeSpecialite{0, u"Vente"_s, CAP, 0, u""_s}),
                 EExceptionCreationImpossible);
    EXPECT_NE(S.Creer(TypeSpecialite{0, u"Vente"_s, Seconde, 0, u""_s}), 0u);
    EXPECT_THROW(S.Creer(TypeSpecialite{0, u"Sans"_s, 0, 0, u""_s}),
                 EExceptionReferencementInvalide);
    EXPECT_THROW(O.Supprimer(TCardinalDynArray{CAP}), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TOrientationsEssai, LignesDesEleves) {
    const uint32_t zoe = Base->CreerEleve(u"Zola"_s);
    const uint32_t abel = Base->CreerEleve(u"Abel"_s);
    const uint32_t sansOrientation = Ligne(zoe, 1, 0, Vente);
    const uint32_t vente = Ligne(zoe, 2, CAP, Vente);
    const uint32_t cap = Ligne(abel, 1, CAP, 0);
    const uint32_t cuisine = Ligne(abel, 2, CAP, Cuisine);
    EXPECT_THROW(Ligne(abel, 2, Seconde, 0), EExceptionCreationImpossible);

    // Orientation 0 with a speciality compares the orientation alone, against 0.
    EXPECT_EQ(OE.OrientationsDeOrientationSpecialiteOption(0, Cuisine, 0),
              TableauCardinal({sansOrientation}));
    EXPECT_EQ(OE.OrientationsDeOrientationSpecialiteOption(CAP, Vente, 0),
              TableauCardinal({vente}));
    EXPECT_EQ(OE.OrientationsDeOrientationSpecialiteOption(CAP, 0, 0),
              TableauCardinal({cap, vente, cuisine}));
    EXPECT_EQ(OE.OrientationsDeSpecialiteEtOption(Vente, 0), TableauCardinal({vente}));
    EXPECT_EQ(OE.OrientationsDeEleve(zoe), TableauCardinal({sansOrientation, vente}));
    EXPECT_EQ(OE.NumeroDeEleveGenreOrdre(abel, CO_DemandeFamilleT2, 2), cuisine);
    // Pupils once each, by name.
    EXPECT_EQ(OE.ElevesDeOrientation(CAP), TableauCardinal({abel, zoe}));
    const uint32_t eleves[] = {zoe};
    EXPECT_EQ(OE.OrientationsDeOrientationPourEleves(CAP, eleves), TableauCardinal({vente}));
    EXPECT_TRUE(OE.OrientationsDeOrientationSpecialitePourEleves(CAP, Cuisine, eleves).isEmpty());
    EXPECT_EQ(OE.GetNumeroEleve(999), 0u);
}
