/*
 * Checks how TInfoBaseXMLTav reads an InfoBase element, writes it back, fills itself from a school
 * base and compares two sets of parameters. Small helpers wrap the required attributes in an
 * element, read it, write it to a new document and read that again, so a value can be followed
 * through a round trip. Refusals are checked by their message and by the object keeping its
 * earlier content. Regional dates depend on the default locale, which TLocale swaps for the length
 * of a scope.
 */
#include "services/infobase/InfoBaseXMLTav.h"

#include "services/infobase/AttributsInfoBase.h"
#include "services/infobase/DocumentsInfoBaseEssai.h"
#include "services/infobase/ErreursInfoBase.h"

#include "school/BaseEcoleEssai.h"
#include "school/calendrier/JourFerie.h"
#include "school/classes/Calendrier.h"
#include "school/classes/Site.h"
#include "school/classes/TrajetSite.h"
#include "school/cours/JourDeCycle.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/parametres/ParametresGrille.h"
#include "school/parametres/ParametresSite.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

TPtr<IOutilDuree> Outil() { return ::Creer<TOutilDuree>(); }

// The nine required attributes of a small grid.
QString Obligatoires() {
    return u"joursouvres=\"0..4\" premierjoursemaine=\"2\" placesparsequence=\"2\" "
           u"sequencesparjour=\"8\" dureesequence=\"%1\" joursparsemaine=\"5\" "
           u"nombresemaines=\"40\" premieredate=\"2026-09-01\" dernieredate=\"2027-07-04\""_s.arg(
               Outil()->DureeEnChaineHeuresMinutes(TypeDuree{1.0 / 24}));
}

// The three-argument form of arg fills the markers in one pass, so a percent sign inside the
// children or attributes is not taken for a marker. AAttributs may add an optional attribute but
// must not repeat a required one, since XML forbids duplicates.
TInfoBaseXMLTav Lire(const QString &AEnfants, const QString &AAttributs = QString()) {
    TInfoBaseXMLTav i(Outil());
    i.LireXML(
        ElementEssai(u"<InfoBase %1 %2>%3</InfoBase>"_s.arg(Obligatoires(), AAttributs, AEnfants)));
    return i;
}

// Each call starts from a new document, so nothing left by an earlier write can hide an attribute
// that is now omitted.
TPtr<IElementXml> Ecrire(TInfoBaseXMLTav &AInfo) {
    TPtr<IDocumentXml> d = DocumentEssai(u"<InfoTAV/>"_s);
    TPtr<IElementXml> e = d->createElement(u"InfoBase"_s);
    d->documentElement()->appendChild(e);
    AInfo.EcrireXML(e);
    return e;
}

TInfoBaseXMLTav Relire(TInfoBaseXMLTav &AInfo) {
    TInfoBaseXMLTav r(Outil());
    r.LireXML(Ecrire(AInfo));
    return r;
}

QStringList NomsFils(const TPtr<IElementXml> &AElement) {
    QStringList r;
    for (const auto &f : ElementsFils(AElement)) r << f->nodeName();
    return r;
}

// Restores the default locale after a test changed it.
struct TLocale {
    // Avant is initialised before the constructor's body runs, so it holds the previous default
    // although it is declared last. Saving it after setDefault would keep the new locale and
    // restore nothing.
    explicit TLocale(const QLocale &ALocale) { QLocale::setDefault(ALocale); }
    ~TLocale() { QLocale::setDefault(Avant); }
    QLocale Avant = QLocale();
};

} // namespace

// The element's own edge cases: what is written, what is left out, how it reads back.
TEST(InfoBaseXMLTav, Element) {
    TInfoBaseXMLTav defauts = Lire(QString());
    // With no optional attribute given, the limit reads as -1 and the week domain as the full one,
    // not an empty one.
    EXPECT_EQ(defauts.FLimiteMax, -1);
    EXPECT_FALSE(defauts.FMaxHoraireProfStrictChaqueQuinzaine);
    EXPECT_EQ(defauts.FDomaineH, DomainePlein);
    TPtr<IElementXml> e = Ecrire(defauts);
    // The exact count catches an optional attribute written although it still has its default
    // value.
    EXPECT_EQ(e->attributes()->length(), 10) << "the nine required and the duration mode";
    EXPECT_EQ(e->getAttribute(u"joursouvres"_s), u"0..4"_s);

    defauts.FDomaineQz1 = TypeDomaine::FromArray({1, 2, 3, 7});
    defauts.FJoursOuvres = {};
    e = Ecrire(defauts);
    // Weeks 1, 2, 3 and 7 become one run and a single value, in brackets. The untouched semainesb
    // stays out, while an empty joursouvres is still written, as empty text, and reads back as the
    // empty set.
    EXPECT_EQ(e->getAttribute(u"semainesa"_s), u"[1..3,7]"_s);
    EXPECT_FALSE(e->hasAttribute(u"semainesb"_s));
    EXPECT_EQ(e->getAttribute(u"joursouvres"_s), QString());
    EXPECT_EQ(Relire(defauts).FJoursOuvres, TypeJoursOuvres{});

    struct CasDomaine {
        QString Texte;
        TypeDomaine Lu;
    };
    // A domain needs its brackets: 1..3 without them gives an empty one. Reading stops at the
    // first piece it cannot use, so [1..3,x,9] keeps weeks 1 to 3 and loses the 9. None of these
    // texts is refused.
    for (const CasDomaine &c : {CasDomaine{u"1..3"_s, TypeDomaine()},
                                {u"[1..3,x,9]"_s, TypeDomaine::FromArray({1, 2, 3})},
                                {u"[]"_s, TypeDomaine()}})
        EXPECT_EQ(Lire(QString(), u"semainesh=\"%1\""_s.arg(c.Texte)).FDomaineH, c.Lu)
            << c.Texte.toStdString();

    struct CasModele {
        QString Texte;
        TypeModeleCalendrier Modele;
    };
    // Model names match by exact case: trimestriel falls back to Personnalise, whereas an empty
    // name means PourTestAuto. The period carries no estcloturee attribute and so reads as not
    // closed.
    for (const CasModele &c : {CasModele{QString(), PourTestAuto},
                               {u"Trimestriel"_s, Trimestriel},
                               {u"trimestriel"_s, Personnalise},
                               {u"Hebdomadaire"_s, Hebdomadaire}}) {
        const TInfoBaseXMLTav i =
            Lire(u"<Calendrier libelle=\"K\" rang=\"1\" modele=\"%1\">"
                 u"<Periode libelle=\"P\" domaine=\"[2..4]\"/></Calendrier>"_s.arg(c.Texte));
        ASSERT_EQ(i.FCalendriers.size(), 1);
        EXPECT_EQ(i.FCalendriers[0].Modele, c.Modele) << c.Texte.toStdString();
        EXPECT_FALSE(i.FCalendriers[0].Periode[0].EstCloturee);
    }
    TInfoBaseXMLTav cal = Lire(QString());
    cal.FCalendriers = {TypeInfoCalendrier{
        PourTestAuto, u"K"_s, 1, {{u"P"_s, TypeDomaine::FromArray({2}), false}}}};
    e = Ecrire(cal);
    TPtr<IElementXml> calendrier;
    NoeudFils(calendrier, false, false, u"Calendrier"_s, e);
    // Writing mirrors the reading: PourTestAuto gives a modele attribute that is present but
    // empty, and an open period gets no estcloturee. AttributOuAbsent tells the two situations
    // apart.
    EXPECT_EQ(AttributOuAbsent(calendrier, u"modele"_s), QString());
    EXPECT_EQ(AttributOuAbsent(ElementsFils(calendrier)[0], u"estcloturee"_s), u"<absent>"_s);

    // The value of demijournee is a position in the list of breaks. R1 and R2 occupy 0 and 1, so
    // the InterClasse for half-day 1 takes the place of R2 and the size stays 2.
    const TInfoBaseXMLTav recres =
        Lire(u"<Recreation libelle=\"R1\" place=\"3\" preexistante=\"0\"/>"
             u"<Recreation libelle=\"R2\" place=\"5\" preexistante=\"0\"/>"
             u"<InterClasse demijournee=\"1\" place=\"2\"/>"_s);
    ASSERT_EQ(recres.FRecreationsActives.size(), 2);
    EXPECT_EQ(recres.FRecreationsActives[0].Libelle, u"R1"_s);
    EXPECT_EQ(recres.FRecreationsActives[1].Libelle, u"Récréation du matin"_s);
    EXPECT_EQ(recres.FRecreationsActives[1].OrigineCreation, OCR_Matin);
    // With the InterClasse first, the list grows to three entries to reach position 2, leaving 0
    // and 1 blank. R1 and R2 are then appended at 3 and 4, which makes five, so the order of the
    // children matters.
    const TInfoBaseXMLTav recres2 =
        Lire(u"<InterClasse demijournee=\"2\" place=\"9\"/>"
             u"<Recreation libelle=\"R1\" place=\"3\" preexistante=\"0\"/>"
             u"<Recreation libelle=\"R2\" place=\"5\" preexistante=\"0\"/>"_s);
    ASSERT_EQ(recres2.FRecreationsActives.size(), 5);
    EXPECT_EQ(recres2.FRecreationsActives[2].Libelle, u"Récréation de l'après-midi"_s);
    EXPECT_EQ(recres2.FRecreationsActives[0].Libelle, QString());

    // Service 9 lies outside the accepted range 0..3, yet nothing is thrown, because the services
    // are not reached without joursdemipension.
    const TInfoBaseXMLTav dp = Lire(u"<DemiPension debut=\"3\" fin=\"5\" repartiton=\"oui\">"
                                    u"<Service numero=\"9\"/></DemiPension>"_s);
    EXPECT_FALSE(dp.FActivation) << "without joursdemipension nothing else is read";
    EXPECT_EQ(dp.FDebutDemiPension, 3u);

    // Sites are stored at their id less one, not in document order: id 2 comes first here, but B
    // ends at index 1 with its colour -5. The journey from 1 to 2 fills only [0][1].
    const TInfoBaseXMLTav sites =
        Lire(u"<InfoSite nombres=\"2\" genreactivationprofs=\"SurPauses\" "
             u"genreactivationeleves=\"Aucune\"><Site id=\"2\" nom=\"B\" couleur=\"-5\"/>"
             u"<Site id=\"1\" nom=\"A\" couleur=\"7\"/>"
             u"<Trajet site1=\"1\" site2=\"2\" duree=\"%1\"/></InfoSite>"
             u"<MatinLibre jour=\"4\"/><MatinLibre jour=\"2\"/>"_s.arg(
                 Outil()->DureeEnChaineHeuresMinutes(TypeDuree{10.0 / 1440})));
    EXPECT_EQ(sites.FNomSite, (QStringList{u"A"_s, u"B"_s}));
    EXPECT_EQ(sites.FCouleurs, (QList<TColor>{7, -5}));
    EXPECT_TRUE(sites.FHasTrajet[0][1]);
    EXPECT_FALSE(sites.FHasTrajet[1][0]) << "a journey says nothing of the way back";
    EXPECT_EQ(sites.FMaxChangementsProfs, 0u);
    EXPECT_EQ(sites.FGenreActivationProfs, SurPauses);
    TInfoBaseXMLTav s2 = sites;
    const QStringList fils = NomsFils(Ecrire(s2));
    EXPECT_EQ(fils.mid(fils.indexOf(u"MatinLibre"_s)),
              (QStringList{u"MatinLibre"_s, u"MatinLibre"_s}));
    TPtr<IElementXml> ecrit = Ecrire(s2);
    // The free mornings were read as 4 then 2 and are written in ascending order.
    QStringList jours;
    for (const auto &f : ElementsFils(ecrit))
        if (f->nodeName() == u"MatinLibre") jours << f->getAttribute(u"jour"_s);
    EXPECT_EQ(jours, (QStringList{u"2"_s, u"4"_s}));
    EXPECT_TRUE(Relire(s2).ComparerParametres(s2));

    TInfoBaseXMLTav numeros(Outil());
    // A calendar number that was not set reads as 0, even past the end of the list. Setting index
    // 5 on an empty list grows it to six entries, with zeros in the gap.
    EXPECT_EQ(numeros.GetNumeroCalendrier(3), 0u);
    numeros.SetNumeroCalendrier(5, 12);
    EXPECT_EQ(numeros.FNumerosCalendrier, (QList<uint32_t>{0, 0, 0, 0, 0, 12}));
}

// A refused element names its element, line and attribute, and leaves the object unchanged.
TEST(InfoBaseXMLTav, ElementsRefuses) {
    // An empty Message means that only the mention of a line is checked, not the full text.
    struct Cas {
        const char *Nom;
        QString Enfants;
        QString Attributs;
        QString Message;
    };
    const QString trajet =
        u"<InfoSite nombres=\"3\" genreactivationprofs=\"Aucune\" genreactivationeleves=\"Aucune\">"
        u"<Site id=\"1\" nom=\"A\" couleur=\"0\"/><Site id=\"2\" nom=\"B\" couleur=\"0\"/>"
        u"<Site id=\"3\" nom=\"C\" couleur=\"0\"/>\n<Trajet site1=\"1\" site2=\"9\" "
        u"duree=\"0h10\"/>"
        u"</InfoSite>"_s;
    // Several cases sit just past a limit: service 4 where 0..3 exist, day 5 in a cycle numbered
    // 0..4, and 4294967296, one more than a 32-bit unsigned number holds. A count of 4000000 sites
    // with no Site element and a half-day of 2000000000 must be refused, not used as the size of a
    // list.
    const Cas cas[] = {
        {"site2 hors des sites", trajet, QString(),
         u"Document InfoBase invalide : élément Trajet ligne 2 : attribut site2 = 9 hors de des sites lus (1..3)"_s},
        {"service 4",
         u"<DemiPension debut=\"1\" fin=\"2\" joursdemipension=\"\" repartiton=\"false\" "
         u"repartitonservicesdp=\"false\"><Service numero=\"4\" debut=\"1\" fin=\"2\"/></DemiPension>"_s,
         QString(),
         u"Document InfoBase invalide : élément Service ligne 1 : attribut numero = 4 hors de des services (0..3)"_s},
        {"attribut requis absent", QString(), QString(), QString()},
        {"cardinal trop grand", QString(), u"poidsmax=\"4294967296\""_s,
         u"Document InfoBase invalide : élément InfoBase ligne 1 : attribut poidsmax « 4294967296 » n'est pas un nombre"_s},
        {"plage sans fin", QString(), QString(), QString()},
        {"activation inconnue",
         u"<InfoSite nombres=\"1\" genreactivationprofs=\"Parfois\" "
         u"genreactivationeleves=\"Aucune\">"
         u"<Site id=\"1\" nom=\"A\" couleur=\"0\"/></InfoSite>"_s,
         QString(),
         u"Document InfoBase invalide : élément InfoSite ligne 1 : attribut genreactivationprofs « "
         u"Parfois » n'est pas "
         u"Aucune, ToutMoment ou SurPauses"_s},
        {"jour hors du cycle", u"<MatinLibre jour=\"5\"/>"_s, QString(),
         u"Document InfoBase invalide : élément MatinLibre ligne 1 : attribut jour = 5 hors de des jours du cycle (0..4)"_s},
        {"nombre de sites sans sites",
         u"<InfoSite nombres=\"4000000\" genreactivationprofs=\"Aucune\" "
         u"genreactivationeleves=\"Aucune\"/>"_s,
         QString(), QString()},
        {"demi-journée trop grande", u"<InterClasse demijournee=\"2000000000\" place=\"1\"/>"_s,
         QString(), QString()},
        {"date", QString(), QString(), QString()},
    };
    for (const Cas &c : cas) {
        QString element =
            u"<InfoBase %1 %2>%3</InfoBase>"_s.arg(Obligatoires(), c.Attributs, c.Enfants);
        // Three cases alter a required attribute, which adding one cannot do, so the text is
        // edited once built. QByteArray compares the characters of the name, where a plain == on
        // the literals would compare pointers.
        if (QByteArray(c.Nom) == "attribut requis absent")
            element.replace(u"joursparsemaine=\"5\""_s, QString());
        if (QByteArray(c.Nom) == "plage sans fin")
            element.replace(u"joursouvres=\"0..4\""_s, u"joursouvres=\"1..4294967295\""_s);
        if (QByteArray(c.Nom) == "date") element.replace(u"2027-07-04"_s, u"04/07/27x"_s);
        TInfoBaseXMLTav i(Outil());
        i.FNomSite = {u"avant"_s};
        try {
            i.LireXML(ElementEssai(element));
            ADD_FAILURE() << c.Nom;
        } catch (const EInfoBaseInvalide &e) {
            if (!c.Message.isEmpty()) {
                EXPECT_EQ(e.Message(), c.Message) << c.Nom;
            }
            EXPECT_TRUE(e.Message().contains(u" ligne "_s))
                << c.Nom << " " << e.Message().toStdString();
        }
        // Even where valid sites were read before the error, as in the first case, the earlier
        // name must remain. What is read may therefore reach the object only once the whole
        // element is accepted.
        EXPECT_EQ(i.FNomSite, QStringList{u"avant"_s}) << c.Nom;
    }
}

// Dates read in the regional form, in another locale than the one that wrote them when the
// document carries "AAAA-MM-JJ", and written with four-digit years.
TEST(InfoBaseXMLTav, Dates) {
    TDateTime d = 0;
    // TDateTime counts days from 30 December 1899, which makes 1 September 2026 day 46266.
    ASSERT_TRUE(TexteVersDateInfoBase(u"2026-09-01"_s, d));
    EXPECT_EQ(d, 46266.0);
    {
        TLocale francais(QLocale(QLocale::French, QLocale::France));
        EXPECT_EQ(DateVersTexteInfoBase(46266), u"01/09/2026"_s);
        ASSERT_TRUE(TexteVersDateInfoBase(u"01/09/2026"_s, d));
        EXPECT_EQ(d, 46266.0);
    }
    TLocale anglais(QLocale(QLocale::English, QLocale::UnitedStates));
    // The month comes first in this locale, so 9/1/2026 is again 1 September; read day first it
    // would be 9 January.
    ASSERT_TRUE(TexteVersDateInfoBase(u"9/1/2026"_s, d));
    EXPECT_EQ(d, 46266.0);
    // There is no month 31 in either order, and the failure is told by the return value, not by an
    // exception.
    EXPECT_FALSE(TexteVersDateInfoBase(u"31/31/2026"_s, d));
}

namespace {

// GoogleTest builds a new fixture for each test, so changes to the base do not carry over from one
// test to another.
struct TBaseParametres : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();

    void Remplir() {
        TBaseEcoleEssai &b = *Base;
        b.ParametresAnnee->SetNombreSemaines(36);
        // Dates are day numbers: 46266 is 1 September 2026 and 46570, 304 days later, is 2 July
        // 2027. The round-trip test repeats them in ISO form, as it does the holiday's 46300 and
        // 46301, 5 and 6 October, so they have to change together.
        b.ParametresAnnee->SetPremiereDate(46266);
        b.ParametresAnnee->SetDerniereDate(46570);
        b.ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ1,
                                               TypeDomaine::FromArray({1, 3, 5}));
        b.XiJourFerie->Creer(TypeJourFerie{0, 46300, 46301, u"Toussaint"_s});
        b.ParametresGrille->SetActivationDemiPension(true);
        b.ParametresGrille->SetDebutDemiPension(4);
        b.ParametresGrille->SetFinDemiPension(5);
        b.ParametresGrille->SetServiceDemiPensionActif(0, true);
        b.ParametresGrille->SetDebutServiceDemiPension(0, 4);
        b.ParametresGrille->SetFinServiceDemiPension(0, 4);
        b.ParametresGrille->SetEffectifServiceDemiPension(0, 120);
        b.ParametresCalculateur->SetInfosPoidsLimiteMatin(7);
        // The base already has a main site, so this one is the second, and the 15-minute journey
        // runs only from the main site to it.
        const uint32_t s2 = b.XiSite->Creer(TypeSite{0, OCS_Utilisateur, u"Annexe"_s, 255});
        b.XiTrajetSite->Creer(
            TypeTrajetSite{0, b.XiSite->NumeroSitePrincipal(), s2, TypeDuree{15.0 / 1440}});
        b.XiCalendrier->Creer(TypeCalendrier{0, u"Trimestres"_s, Trimestriel, 1});
    }
};

} // namespace

// Parameters read from a base, written and read back, compare equal, also in another locale
// and from a copy whose dates are ISO; half-board stays on.
TEST_F(TBaseParametres, AllerRetourParLeDocument) {
    Remplir();
    TInfoBaseXMLTav lu(Outil());
    lu.LireBase(*Base);
    EXPECT_TRUE(lu.FActivation);
    EXPECT_EQ(lu.FLimiteMax, int32_t(Base->ParametresGrille->GetSequencesParJour() * 10));
    ASSERT_EQ(lu.FNomSite.size(), 2);
    EXPECT_EQ(lu.FJoursFeries.size(), 1);

    TInfoBaseXMLTav relu = Relire(lu);
    EXPECT_TRUE(relu.FActivation);
    EXPECT_EQ(relu.FServices[0].FEffectifService, 120u);
    EXPECT_EQ(relu.FDomaineQz1, TypeDomaine::FromArray({1, 3, 5}));
    // Both directions are checked because the comparison is not symmetric, as the holidays show in
    // the Comparaison test.
    EXPECT_TRUE(relu.ComparerParametres(lu));
    EXPECT_TRUE(lu.ComparerParametres(relu));

    // Declared outside the block so that the text outlives the German locale and is read back
    // under the earlier default.
    QString iso;
    {
        TLocale allemand(QLocale(QLocale::German, QLocale::Germany));
        TPtr<IElementXml> e = Ecrire(lu);
        TInfoBaseXMLTav autreLocale(Outil());
        autreLocale.LireXML(e);
        EXPECT_TRUE(autreLocale.ComparerParametres(lu));
        e->setAttribute(u"premieredate"_s, u"2026-09-01"_s);
        e->setAttribute(u"dernieredate"_s, u"2027-07-02"_s);
        TPtr<IElementXml> ferie;
        NoeudFils(ferie, false, false, u"JourFerie"_s, e);
        ferie->setAttribute(u"debut"_s, u"2026-10-05"_s);
        ferie->setAttribute(u"fin"_s, u"2026-10-06"_s);
        iso = e->xml();
    }
    TInfoBaseXMLTav depuisIso(Outil());
    depuisIso.LireXML(ElementEssai(iso));
    EXPECT_EQ(depuisIso.FPremiereDate, 46266.0);
    EXPECT_EQ(depuisIso.FDerniereDate, 46570.0);
    EXPECT_TRUE(depuisIso.ComparerParametres(lu));

    TInfoBaseXMLTav change = relu;
    change.FCouleurs[1] = 1;
    EXPECT_TRUE(change.ComparerParametres(lu)) << "colours are not compared";
    change.FCalendriers[0].Libelle = u"Autre"_s;
    EXPECT_FALSE(change.ComparerParametres(lu));
}

// What the comparison looks at: holidays of the other side, services up to the first
// inactive one, sites matched by name.
TEST(InfoBaseXMLTav, Comparaison) {
    TInfoBaseXMLTav a(Outil()), b(Outil());
    const TypeJourFerie ja{0, 10, 11, u"A"_s}, jb{0, 20, 20, u"B"_s};
    // The argument's holidays must exist in the object, while extra ones in the object do not
    // count: a holds ja and jb and accepts b, but b lacks jb.
    a.FJoursFeries = {ja, jb};
    b.FJoursFeries = {ja};
    EXPECT_TRUE(a.ComparerParametres(b));
    EXPECT_FALSE(b.ComparerParametres(a));

    TInfoBaseXMLTav c(Outil()), d(Outil());
    // Services 0 and 1 are active and equal and 2 is left inactive. The comparison stops there, so
    // the differing service 3 is not seen.
    c.FActivation = d.FActivation = true;
    c.FServices[0] = d.FServices[0] = {1, 2, 3, true};
    c.FServices[1] = d.FServices[1] = {2, 2, 0, true};
    c.FServices[3] = {1, 1, 1, true};
    EXPECT_TRUE(c.ComparerParametres(d));

    TInfoBaseXMLTav x(Outil()), y(Outil());
    // Y is index 1 in x and index 0 in y, so the same journey sits at [1][0] and at [0][1]; a
    // comparison by index would find a difference.
    x.FNomSite = {u"X"_s, u"Y"_s};
    y.FNomSite = {u"Y"_s, u"X"_s};
    // The journey from Y to X, on each side in its own site order.
    x.FHasTrajet = {{false, false}, {true, false}};
    x.FTrajetSites = {{TypeDuree{}, TypeDuree{}}, {TypeDuree{0.01}, TypeDuree{}}};
    y.FHasTrajet = {{false, true}, {false, false}};
    y.FTrajetSites = {{TypeDuree{}, TypeDuree{0.01}}, {TypeDuree{}, TypeDuree{}}};
    EXPECT_TRUE(x.ComparerParametres(y));
    y.FTrajetSites[0][1] = TypeDuree{0.02};
    EXPECT_FALSE(x.ComparerParametres(y));
}
