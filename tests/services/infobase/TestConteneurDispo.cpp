/*
 * Follows the availability entries of a class through their whole path: XML to container, base to
 * container, container to a new base, and the comparison of the two. The availability container is
 * a secondary of the class container, so it is reached through its class and read and written with
 * it. FDispo holds a list of entries for each kind, while the base holds rows that are runs of
 * places counted over the whole cycle. The tests check the conversion between days and runs, and
 * the two points where a day or place outside the grid is refused.
 */
#include "services/infobase/ConteneurDispo.h"

#include "services/infobase/AttributsInfoBase.h"
#include "services/infobase/ConteneurClasse.h"
#include "services/infobase/ConteneurMatiere.h"
#include "services/infobase/CoursInfoBaseEssai.h"
#include "services/infobase/DocumentsInfoBaseEssai.h"
#include "services/infobase/ErreursInfoBase.h"

#include "school/BaseEcoleEssai.h"
#include "school/classes/Classe.h"
#include "school/classes/ContraintesClasse.h"
#include "school/occupation/Disponibilite.h"
#include "school/parametres/ParametresGrille.h"

#include "data/base/BaseCourante.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Builds a correspondence for disciplines, subjects, classes and partitions, with the availability
// container attached to the class generator. The infos are passed by address, so the tests declare
// them before the correspondence, which is then destroyed first.
std::unique_ptr<TCorrespondanceBaseXML> ClassesAvecDispos(TInfoBaseXML &AInfos) {
    TGenerateursConteneurs g;
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurDiscipline>()));
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurMatiereTav>()));
    auto classes = std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurClasseTav>());
    // Added as a secondary rather than as a generator of its own: the entries are children of the
    // Classe element and have no id.
    classes->AjouteConteneur(ClasseConteneur<TConteneurDispoTav>());
    g.push_back(std::move(classes));
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurPartitionTav>()));
    auto c = std::make_unique<TCorrespondanceBaseXML>(std::move(g), TLiensRessources());
    c->SetInfoBase(&AInfos);
    return c;
}

// Relies on the availability container being the first secondary of the class. AClasse is the
// container id, given in reading order, not the id attribute. The cast to a reference throws
// std::bad_cast if another type comes first.
TConteneurDispoTav &Dispos(TCorrespondanceBaseXML &ACorrespondance, uint32_t AClasse = 1) {
    return dynamic_cast<TConteneurDispoTav &>(
        *ACorrespondance.GetConteneur(u"Classe"_s, AClasse)->Secondaires().front());
}

const TypeDomaine Dix = TypeDomaine::FromArray({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});

} // namespace

// Entries by kind as the element lists them: places absent is a whole day, the full domain
// is left out; written back the same, after the class's own children.
TEST(ConteneurDispo, DocumentAllerRetour) {
    // The two Indispo entries share the list FDispo[2], and Priorite2 goes to FDispo[4]. The Autre
    // child belongs to no kind, so it is passed over and is missing from the text written back.
    const QString classe = u"<Classe id=\"1\" nom=\"6A\"><Indispo jour=\"0,2\" places=\"0..1\" "
                           u"domaine=\"[1..10]\"/><Indispo jour=\"4\"/><Autre jour=\"1\"/>"
                           u"<Priorite2 jour=\"1\" places=\"3\"/></Classe>"_s;
    TInfoBaseXML infos;
    auto c = ClassesAvecDispos(infos);
    c->LireXML(ElementEssai(u"<InfoTAV>"_s + classe + u"</InfoTAV>"_s));
    const TConteneurDispoTav &d = Dispos(*c);
    EXPECT_EQ(d.FPGenre, u"Classe"_s);
    EXPECT_EQ(d.FGenre, GA_Classe);
    ASSERT_EQ(d.FDispo.size(), 5);
    ASSERT_EQ(d.FDispo[2].size(), 2);
    EXPECT_EQ(d.FDispo[2][0].Jour, (TypeEnsembleCardinal{0, 2}));
    EXPECT_EQ(d.FDispo[2][0].Places, (TypeEnsembleCardinal{0, 1}));
    EXPECT_EQ(d.FDispo[2][0].DomaineDisponibilite, Dix);
    EXPECT_TRUE(d.FDispo[2][1].JourEntier);
    // No domaine attribute reads as DomainePlein, the counterpart of leaving the full domain out
    // when writing.
    EXPECT_EQ(d.FDispo[2][1].DomaineDisponibilite, DomainePlein);
    EXPECT_EQ(d.FDispo[4].size(), 1);
    EXPECT_TRUE(d.FDispo[0].isEmpty());
    EXPECT_EQ(EcritCorrespondanceEssai(*c),
              u"<InfoTAV><Classe id=\"1\" nom=\"6A\"><Indispo jour=\"0,2\" places=\"0..1\" "
              u"domaine=\"[1..10]\"/><Indispo jour=\"4\"/><Priorite2 jour=\"1\" places=\"3\"/>"
              u"</Classe></InfoTAV>"_s);

    // There is no grid in this document, so only a general limit applies. A day of 434 exceeds it,
    // while the day 300 of the last test passes this same read.
    TInfoBaseXML autres;
    auto refuse = ClassesAvecDispos(autres);
    EXPECT_THROW(refuse->LireXML(ElementEssai(
                     u"<InfoTAV><Classe id=\"1\"><Voeu jour=\"0..434\"/></Classe></InfoTAV>"_s)),
                 EInfoBaseInvalide)
        << "a day beyond any cycle";
}

namespace {

// A class of the test base with availability rows on its grid.
struct TDisposDUneBase : ::testing::Test {
    TPtr<TBaseEcoleEssai> Source = CreerBaseEcoleEssai();
    uint32_t Classe = 0, P = 0;
    void SetUp() override {
        TypeClasse c = Source->XiClasse->Defaut();
        c.Nom = u"6A"_s;
        // The class refers to a constraints record, which has to exist first so that its number
        // can be stored.
        c.NumeroContraintes =
            Source->XiContraintesClasse->Creer(Source->XiContraintesClasse->Defaut());
        Classe = Source->XiClasse->Creer(c);
        P = Source->ParametresGrille->GetPlacesParJour();
        // The rows of the test reach place P + 1 and run to 3 * P - 1, which needs at least two
        // places a day and three days. A failed assertion in SetUp keeps the test body from
        // running.
        ASSERT_GE(P, 2u);
        ASSERT_GE(Source->ParametresGrille->GetJoursOuvresParCycle(), 3u);
    }
    // Bounds are places over the cycle, both included: 0 to 1 covers the first two places of day
    // 0.
    void Rang(TypeGenreDisponibilite AGenre, uint32_t ADebut, uint32_t AFin, TypeDomaine ADomaine) {
        Source->XiDisponibilite->Creer(
            TypeDisponibilite{0, GA_Classe, Classe, ADebut, AFin, AGenre, ADomaine});
    }
};

} // namespace

// Whole days of one run read as one entry of two days; the same places on other weeks are
// an entry of their own; priorities are not read.
TEST_F(TDisposDUneBase, LectureBase) {
    Rang(GD_IndisponibiliteDure, 0, 1, Dix);
    // With P = 8 this is places 8 to 23, exactly days 1 and 2. The row before covers only part of
    // day 0, so it cannot join them.
    Rang(GD_IndisponibiliteDure, P, 3 * P - 1, Dix);
    Rang(GD_IndisponibiliteDure, 0, 1, DomainePlein);
    Rang(GD_Priorite1, 0, 0, DomainePlein);
    Rang(GD_Voeu, P + 1, P + 1, DomainePlein);
    TInfoBaseXML infos;
    auto c = ClassesAvecDispos(infos);
    c->AjouterElements(*Source, u"Classe"_s, {Classe});
    const TConteneurDispoTav &d = Dispos(*c);
    ASSERT_EQ(d.FDispo[2].size(), 3);
    EXPECT_EQ(d.FDispo[2][0].Jour, TypeEnsembleCardinal{0});
    EXPECT_EQ(d.FDispo[2][0].Places, (TypeEnsembleCardinal{0, 1}));
    EXPECT_EQ(d.FDispo[2][1].Jour, (TypeEnsembleCardinal{1, 2}));
    EXPECT_TRUE(d.FDispo[2][1].JourEntier);
    EXPECT_EQ(d.FDispo[2][1].Places.Count(), int32_t(P)) << "a whole day lists its places";
    EXPECT_EQ(d.FDispo[2][2].DomaineDisponibilite, DomainePlein);
    // The single wish at P + 1 lands in FDispo[0]. The Priorite1 row exists in the base but leaves
    // FDispo[3] empty.
    EXPECT_EQ(d.FDispo[0].size(), 1);
    EXPECT_TRUE(d.FDispo[3].isEmpty());

    // Written into a base, the two whole days are one run again.
    EXPECT_EQ(d.DisposVersPlages(2).size(), 3);
    EXPECT_EQ(d.DisposVersPlages(2)[1].PremierePlace, P);
    EXPECT_EQ(d.DisposVersPlages(2)[1].DernierePlace, 3 * P - 1);
}

namespace {

struct TDisposVersNouvelleBase : TDocumentVersNouvelleBase {
    std::unique_ptr<TLu> CreerDispos(const QString &AClasse) {
        auto lu = std::make_unique<TLu>();
        TPtr<IDocumentXml> d = ChargerDocumentInfoBase(
            (u"<InfoTAV>"_s + InfoBase() + AClasse + u"</InfoTAV>"_s).toUtf8());
        TPtr<IElementXml> info;
        NoeudFils(info, false, false, u"InfoBase"_s, d->documentElement());
        // The InfoBase element is read before the correspondence is built and filled, so the grid
        // is already known when the days and places of each entry are checked.
        lu->Infos.LireXML(info);
        lu->Correspondance = ClassesAvecDispos(lu->Infos);
        lu->Correspondance->LireXML(d->documentElement());
        lu->Base =
            CreerBaseDepuisDocument(*lu->Correspondance, lu->Infos, Fabrique, QString(), QString());
        return lu;
    }
};

} // namespace

// Written through the availability service, priorities included; read back, the base
// compares equal with the document, whole days matching whole days.
TEST_F(TDisposVersNouvelleBase, EcritureEtComparaison) {
    auto lu = CreerDispos(u"<Classe id=\"1\" nom=\"6A\"><Indispo jour=\"1,2\"/>"
                          u"<Voeu jour=\"0\" places=\"1\" domaine=\"[1..10]\"/>"
                          u"<Priorite1 jour=\"0\" places=\"0\"/></Classe>"_s);
    ASSERT_TRUE(lu->Base);
    TBaseViVur &b = *lu->Base;
    // FRes is the number the class received in the new base, which differs in nature from the
    // container id 1 used to find it.
    const uint32_t classe =
        dynamic_cast<TConteneurClasseTav &>(*lu->Correspondance->GetConteneur(u"Classe"_s, 1)).FRes;
    const uint32_t p = b.ParametresGrille->GetPlacesParJour();
    // The document's entry "1,2" must become one row, not one per day: it starts at p, the first
    // place of day 1, and ends at 3 * p - 1, the last of day 2.
    const TCardinalDynArray dures = b.XiDisponibilite->NumerosDisponibilitesDeGenre(
        classe, GA_Classe, GD_IndisponibiliteDure, DomainePlein);
    ASSERT_EQ(dures.size(), 1);
    const TypeDisponibilite r = b.XiDisponibilite->GetExistant(dures[0]);
    EXPECT_EQ(r.PlaceDebut, p);
    EXPECT_EQ(r.PlaceFin, 3 * p - 1);
    EXPECT_EQ(b.XiDisponibilite
                  ->NumerosDisponibilitesDeGenre(classe, GA_Classe, GD_Priorite1, DomainePlein)
                  .size(),
              1);
    // One row for the two whole days, one for the wish and one for the priority. FRscCree
    // remembers them so that SupprimerBase can remove them later.
    EXPECT_EQ(Dispos(*lu->Correspondance).FRscCree.Count(), 3);

    TInfoBaseXML infos;
    // A fresh correspondence reads the base and is compared with the document's. Priorities are
    // not read from a base, yet the Priorite1 of the document must give no difference.
    auto relu = ClassesAvecDispos(infos);
    for (const TypeErreurAbs &e : relu->ComparerCorrespondance(*lu->Correspondance, b))
        ADD_FAILURE() << e.Genre.toStdString() << " " << e.Erreur.toStdString();

    // A soft unavailability in the base that the document lacks: exactly one line.
    b.XiDisponibilite->Creer(
        TypeDisponibilite{0, GA_Classe, classe, 0, 0, GD_IndisponibiliteSouple, DomainePlein});
    // A new correspondence is used again, so that no error or entry from the previous comparison
    // is counted.
    TInfoBaseXML encore;
    auto change = ClassesAvecDispos(encore);
    const TDynErreurAbs erreurs = change->ComparerCorrespondance(*lu->Correspondance, b);
    ASSERT_EQ(erreurs.size(), 1);
    EXPECT_EQ(erreurs[0].Erreur, u"Disponibilitée manquante"_s);
    EXPECT_EQ(erreurs[0].Genre, u"Classe"_s);

    // Removal also empties FRscCree, so the container no longer refers to rows that are gone.
    Dispos(*lu->Correspondance).SupprimerBase(b);
    EXPECT_EQ(Dispos(*lu->Correspondance).FRscCree.Count(), 0);
    EXPECT_TRUE(
        b.XiDisponibilite
            ->NumerosDisponibilitesDeGenre(classe, GA_Classe, GD_IndisponibiliteDure, DomainePlein)
            .isEmpty());
}

// Days and places beyond the document's grid are refused where they are read; beyond the
// base's grid (a document without one), where they are written.
TEST_F(TDisposVersNouvelleBase, HorsDeLaGrille) {
    // A refused document must leave the current base as it was. The number is taken before the
    // loop and checked after each case.
    const uint32_t avant = NumeroBaseCourante();
    struct Cas {
        QString Entree;
        QString Texte;
    };
    // One case goes beyond the places of a day, the other beyond the days. The message must name
    // the element of the faulty entry.
    for (const Cas &c : {Cas{u"<Indispo jour=\"0\" places=\"999\"/>"_s, u"élément Indispo"_s},
                         Cas{u"<Voeu jour=\"300\"/>"_s, u"élément Voeu"_s}}) {
        try {
            CreerDispos(u"<Classe id=\"1\" nom=\"6A\">"_s + c.Entree + u"</Classe>"_s);
            ADD_FAILURE() << c.Entree.toStdString();
        } catch (const EInfoBaseInvalide &e) {
            EXPECT_TRUE(e.Message().contains(c.Texte)) << e.Message().toStdString();
        }
        EXPECT_EQ(NumeroBaseCourante(), avant);
    }

    // Nothing fills these infos, so day 300 is accepted on reading and the check falls to
    // EcritureBase, which has the grid of the base. Its message names the class, the kind and the
    // day.
    TInfoBaseXML sansGrille;
    auto c = ClassesAvecDispos(sansGrille);
    c->LireXML(
        ElementEssai(u"<InfoTAV><Classe id=\"1\"><Voeu jour=\"300\"/></Classe></InfoTAV>"_s));
    TBaseServie servie;
    try {
        Dispos(*c).EcritureBase(*servie.Base, 1, QString());
        ADD_FAILURE() << "a day beyond the base's grid";
    } catch (const EInfoBaseInvalide &e) {
        EXPECT_TRUE(
            e.Message().contains(u"Classe 1 : disponibilité Voeu, jour 300 hors de la grille"_s))
            << e.Message().toStdString();
    }
    // The refusal comes before any row is recorded as created.
    EXPECT_EQ(Dispos(*c).FRscCree.Count(), 0);
}
