// An InfoBase document read with its parameters, generic containers, the subject,
// discipline, teacher, room and room-group containers, the courses with their children,
// availabilities and diagnostics, the subject constraints and the placements, written, read again
// and written again: a refused document is a normal outcome; an accepted one must go
// through again unchanged and compare equal, then go into a fresh in-memory base, which the
// base's services may refuse, but then leave no new base current.

#include "core/CibleFuzz.h"

#include "services/infobase/AttributsInfoBase.h"
#include "services/infobase/ConteneurCours.h"
#include "services/infobase/ConteneurDiagnostic.h"
#include "services/infobase/ConteneurDispo.h"
#include "services/infobase/ConteneurMatiere.h"
#include "services/infobase/ConteneurProf.h"
#include "services/infobase/ConteneurSalle.h"
#include "services/infobase/ContraintesMatieres.h"
#include "services/infobase/ContraitesPlacements.h"
#include "services/infobase/CorrespondanceAbstraite.h"
#include "services/infobase/ErreursInfoBase.h"
#include "services/infobase/FabriqueBaseInfoBase.h"
#include "services/infobase/InfoBaseXMLTav.h"
#include "services/registre/RegistreServicesVuz.h"

#include "school/BaseEcoleEssai.h"

#include "data/base/BaseCourante.h"

#include "core/services/Interlocuteur.h"
#include "core/services/ListeProxiesServicesInvocables.h"

#include "core/socle/Exceptions.h"

#include <vector>

namespace {

// A generic resource: a name and a reference to a resource of the other type.
template <bool APremier> class TConteneurFuzz : public TConteneur {
public:
    using TConteneur::TConteneur;
    // The flag chooses the node name: true gives Classe, false gives Partition. LectureEcritureXML
    // names the opposite type for the ref attribute, so the two pairs of names must be changed
    // together.
    static QString NomNoeudXML() {
        return APremier ? QStringLiteral("Classe") : QStringLiteral("Partition");
    }
    // One routine serves both directions, AEcriture telling the helpers whether to fill the fields
    // or to write them, so names and defaults cannot differ between reading and writing. The
    // number travels in the local id, which starts from FNum and is returned; FNum itself is not
    // assigned here.
    uint32_t LectureEcritureXML(bool AEcriture, const TPtr<IElementXml> &AElement) override {
        uint32_t id = FNum;
        LectureEcritureCardinal(AEcriture, QStringLiteral("id"), AElement, id, 0, true);
        LectureEcritureString(AEcriture, QStringLiteral("nom"), AElement, FNom, QString(), false);
        LectureEcritureEnsemble(AEcriture, QStringLiteral("semaines"), AElement, FSemaines, 62);
        const QString autre = APremier ? QStringLiteral("Partition") : QStringLiteral("Classe");
        uint32_t ref = FReference;
        LectureEcritureCardinal(AEcriture, QStringLiteral("ref"), AElement, ref, 0, false);
        // A number in the document is not the number kept: ref="1" on a Classe is turned into the
        // equivalent of Partition 1. On writing no conversion is made and FReference stays as it
        // was; converting there too would alter the object by writing it.
        if (!AEcriture) FReference = NumeroEquivalentXML(autre, ref);
        return id;
    }
    QString FNom;
    TypeEnsembleCardinal FSemaines;
    uint32_t FReference = 0;
};

// Each type of node found under the root has its own generator; the constraint and placement links
// go in a second list. Everything is moved into the result, so a generator's children must be
// attached before its push_back. The result is given the address of AInfo, which must stay in
// place as long as the result is used.
std::unique_ptr<TCorrespondanceBaseXML> Correspondance(TInfoBaseXML &AInfo) {
    TGenerateursConteneurs g;
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurFuzz<true>>()));
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurFuzz<false>>()));
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurDiscipline>()));
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurMatiereTav>()));
    auto profs = std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurProfTav>());
    profs->AjouteConteneur(ClasseConteneur<TConteneurInfoProf>());
    g.push_back(std::move(profs));
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurSalleTav>()));
    g.push_back(
        std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurGroupeSalleTav>()));
    // Diagnostics and availabilities are attached to the course generator rather than pushed into
    // the main list, since they appear inside a Cours element, as the Diagnostic and Indispo nodes
    // of the seeds show.
    auto cours = std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurCoursTav>());
    cours->AjouteConteneur(ClasseConteneur<InfoBase::TConteneurDiagnosticTav>());
    cours->AjouteConteneur(ClasseConteneur<TConteneurDispoTav>());
    g.push_back(std::move(cours));
    TLiensRessources liens;
    liens.push_back(std::make_unique<InfoBase::TContraintesMatieres>());
    liens.push_back(std::make_unique<TContraitesPlacements>());
    auto c = std::make_unique<TCorrespondanceBaseXML>(std::move(g), std::move(liens));
    c->SetInfoBase(&AInfo);
    return c;
}

// Looks at the direct children of the root and takes the first InfoBase. Without one the result is
// null, and Lire passes it on to LireXML as it is.
TPtr<IElementXml> ElementInfoBase(const TPtr<IDocumentXml> &ADocument) {
    for (const auto &e : ElementsFils(ADocument->documentElement()))
        if (e->nodeName() == u"InfoBase") return e;
    return nullptr;
}

// What one reading gives. Info is declared first, so it is destroyed last, after the
// correspondence that was given its address; swapping the two members would reverse that. Lire
// returns the struct by unique_ptr, which leaves that address unchanged.
struct TLu {
    TInfoBaseXMLTav Info{::Creer<TOutilDuree>()};
    std::unique_ptr<TCorrespondanceBaseXML> Correspondance;
};

// Parameters first, then the correspondence built on them, then the resources, read from the root
// while the parameters come from its InfoBase child. Nothing is caught here: a refusal leaves
// through the exception, and the half-filled TLu is destroyed on the way.
std::unique_ptr<TLu> Lire(const QByteArray &AOctets) {
    auto lu = std::make_unique<TLu>();
    TPtr<IDocumentXml> d = ChargerDocumentInfoBase(AOctets);
    lu->Info.LireXML(ElementInfoBase(d));
    lu->Correspondance = Correspondance(lu->Info);
    lu->Correspondance->LireXML(d->documentElement());
    return lu;
}

// Builds the layout Lire expects: a root whose InfoBase child holds the parameters, with the
// resources beside it, directly under the root. ALu.Correspondance is dereferenced, so it must
// have been set, by Lire or by hand as in Graines.
QByteArray Ecrire(TLu &ALu) {
    TPtr<IDocumentXml> d = CreerDocumentXml();
    TPtr<IElementXml> racine = d->createElement(QStringLiteral("InfoTAV"));
    d->appendChild(racine);
    TPtr<IElementXml> info = d->createElement(QStringLiteral("InfoBase"));
    racine->appendChild(info);
    ALu.Info.EcrireXML(info);
    ALu.Correspondance->EcrireXML(racine);
    return d->saveToBytes(QStringLiteral("UTF-8"), false);
}

// A school base served by the registry's services, as the in-memory factory is given.
struct TBaseServieFuzz {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TPtr<TInterlocuteur> Interlocuteur = Creer<TInterlocuteur>(FonctionHoteServices);
    // The base gets its proxy list before the services are made, and Interlocuteur is switched on
    // before InstancierServicesVuz receives it. Members are initialised in declaration order, so
    // both exist when this body runs.
    TBaseServieFuzz() {
        Base->SetListeProxies(Interlocuteur->GetListeProxies());
        Interlocuteur->Activer(true);
        InstancierServicesVuz(*Interlocuteur, *Base);
    }
    // Undoes the constructor's work, services first. The proxy list is taken off the base before
    // the members go: Interlocuteur, declared second, is destroyed first, and the base would
    // otherwise be left with a list obtained from it.
    ~TBaseServieFuzz() {
        RetirerServicesVuz(*Base);
        Interlocuteur->Activer(false);
        Base->SetListeProxies(nullptr);
    }
};

// servie is declared before the factory and filled by its lambda, so the base and its services
// live until the end of the function, past the check in the catch block. Each call of the lambda
// replaces the pair and destroys the former one.
void CreerDansUneBase(TLu &ALu) {
    std::unique_ptr<TBaseServieFuzz> servie;
    TFabriqueBaseMemoire fabrique([&] {
        servie = std::make_unique<TBaseServieFuzz>();
        return TPtr<TBaseViVur>(servie->Base.get());
    });
    const uint32_t avant = NumeroBaseCourante();
    try {
        Verifier("base créée", CreerBaseDepuisDocument(*ALu.Correspondance, ALu.Info, fabrique,
                                                       QString(), QString()) != nullptr);
    } catch (const Exception &) {
        Verifier("aucune base nouvelle courante", NumeroBaseCourante() == avant);
    }
}

// The input is not compared with what is written, since its blanks or attribute order may differ.
// The first writing is the reference: the input gives A, reading A and writing it again gives B,
// and A must equal B.
void Essayer(const QByteArray &AOctets) {
    std::unique_ptr<TLu> premier;
    try {
        premier = Lire(AOctets);
    } catch (const EInfoBaseInvalide &) {
        // A refusal is accepted for this one exception type and this one reading. Another type
        // leaves the function, and the later steps run under SansRefus, since a text just written
        // by Ecrire should not be refused.
        return;
    }
    const QByteArray ecrit = SansRefus("écriture", [&] { return Ecrire(*premier); });
    std::unique_ptr<TLu> second = SansRefus("relecture", [&] { return Lire(ecrit); });
    VerifierEgaux("document réécrit", ecrit,
                  SansRefus("réécriture", [&] { return Ecrire(*second); }));
    Verifier("paramètres relus égaux", second->Info.ComparerParametres(premier->Info));
    CreerDansUneBase(*second);
}

// Three seeds, each a larger state of the same document: parameters alone, then resources, then
// courses, diagnostics, placements and constraints. The parameters are set as fields and written
// by Ecrire; the rest is added by hand as XML elements.
QList<QByteArray> Graines() {
    TLu lu;
    TInfoBaseXMLTav &i = lu.Info;
    i.FJoursOuvres = {true, true, true, true, true, false, false};
    i.FPremierJourSemaine = 2;
    // 2 places per sequence by 8 sequences gives 16 places a day, so place 4 of the PlaceCours and
    // the 0..3 of the Indispo further down fall within a day.
    i.FPlacesParSequence = 2;
    i.FSequencesParJour = 8;
    i.FDureeSequence = TypeDuree{1.0 / 24};
    i.FJoursParCycle = 5;
    i.FNombreSemaines = 36;
    i.FPremiereDate = 46266;
    i.FDerniereDate = 46570;
    i.FLimiteMatin = 12;
    i.FDomaineQz1 = TypeDomaine::FromArray({1, 3, 5});
    i.FJoursFeries = {TypeJourFerie{0, 46300, 46301, QString()}};
    i.FActivation = true;
    i.FDebutDemiPension = 8;
    i.FFinDemiPension = 9;
    i.FServices[0] = {8, 8, 100, true};
    i.FJoursConcernesDemiPension = {0, 1, 3};
    i.FRecreationsActives = {TypeRecreation{0, QStringLiteral("Pause"), 3, false, OCR_Matin}};
    i.FCalendriers = {
        TypeInfoCalendrier{Trimestriel,
                           QStringLiteral("T"),
                           1,
                           {{QStringLiteral("P1"), TypeDomaine::FromArray({1, 2}), true}}}};
    // Two sites, so two colours and two-by-two tables follow; a third name would need a third
    // colour, row and column. The journeys are fractions of a day, 10/1440 being ten minutes, and
    // differ by direction, which keeps rows and columns distinguishable.
    i.FNomSite = {QStringLiteral("Principal"), QStringLiteral("Annexe")};
    i.FCouleurs = {0, 255};
    i.FHasTrajet = {{false, true}, {true, false}};
    i.FTrajetSites = {{TypeDuree{}, TypeDuree{10.0 / 1440}}, {TypeDuree{15.0 / 1440}, TypeDuree{}}};
    i.FGenreActivationProfs = ToutMoment;
    i.FDemiJoursLibres.FValeur[0].Add(2);
    lu.Correspondance = Correspondance(i);
    const QByteArray vide = Ecrire(lu);
    TPtr<IDocumentXml> d = ChargerDocumentInfoBase(vide);
    TPtr<IElementXml> racine = d->documentElement();
    // Classes 1 to 3 all refer to Partition 1, appended after them, and that partition refers back
    // to Classe 2: forward references and a cycle between the two types.
    for (int k = 1; k <= 3; ++k) {
        TPtr<IElementXml> c = d->createElement(QStringLiteral("Classe"));
        c->setAttribute(QStringLiteral("id"), QString::number(k));
        c->setAttribute(QStringLiteral("nom"), QStringLiteral("C%1").arg(k));
        c->setAttribute(QStringLiteral("semaines"), QStringLiteral("1..4,9"));
        c->setAttribute(QStringLiteral("ref"), QStringLiteral("1"));
        racine->appendChild(c);
    }
    TPtr<IElementXml> p = d->createElement(QStringLiteral("Partition"));
    p->setAttribute(QStringLiteral("id"), QStringLiteral("1"));
    p->setAttribute(QStringLiteral("ref"), QStringLiteral("2"));
    racine->appendChild(p);
    TPtr<IElementXml> discipline = d->createElement(QStringLiteral("Discipline"));
    discipline->setAttribute(QStringLiteral("id"), QStringLiteral("1"));
    discipline->setAttribute(QStringLiteral("nom"), QStringLiteral("L1300"));
    racine->appendChild(discipline);
    // k = 1 gives colour -1 and discipline 0, k = 2 gives colour -2 and discipline 1, the one
    // Discipline present. The 7 of matiereincomp names no subject of this document.
    for (int k = 1; k <= 2; ++k) {
        TPtr<IElementXml> m = d->createElement(QStringLiteral("Matiere"));
        m->setAttribute(QStringLiteral("id"), QString::number(k));
        m->setAttribute(QStringLiteral("libelle"), QStringLiteral("M%1").arg(k));
        m->setAttribute(QStringLiteral("couleur"), QString::number(-k));
        m->setAttribute(QStringLiteral("discipline"), QString::number(k - 1));
        m->setAttribute(QStringLiteral("matiereincomp"), QStringLiteral("1..2,7"));
        racine->appendChild(m);
    }
    struct TAttribut {
        const char *Nom, *Valeur;
    };
    TPtr<IElementXml> prof = d->createElement(QStringLiteral("Professeur"));
    for (const auto &[nom, valeur] : {std::pair{"id", "1"},
                                      {"nom", "Martin"},
                                      {"discipline", "1"},
                                      {"travailendemijournee", "true"},
                                      {"joursdemipension", "0,3"}})
        prof->setAttribute(QString::fromLatin1(nom), QString::fromLatin1(valeur));
    TPtr<IElementXml> limites = d->createElement(QStringLiteral("ContraintesDemisJournees"));
    limites->setAttribute(QStringLiteral("maxmatinstravailles"), QStringLiteral("3"));
    limites->setAttribute(QStringLiteral("jourslibresgarantis"), QStringLiteral("1"));
    prof->appendChild(limites);
    racine->appendChild(prof);
    // Numbers are counted per type: there is a GroupeSalle 1 and a Salle 1. The gref attributes
    // make a chain, Salle 2 to group 2 to group 1, while Salle 1 goes to group 1 directly.
    for (const auto &[type, id, attributs] :
         {std::tuple{"GroupeSalle", "1", std::vector<TAttribut>{{"nbocc", "3"}, {"site", "2"}}},
          {"GroupeSalle", "2", std::vector<TAttribut>{{"nbocc", "2"}, {"gref", "1"}}},
          {"Salle", "1", std::vector<TAttribut>{{"occ", "true"}, {"gref", "1"}}},
          {"Salle", "2", std::vector<TAttribut>{{"gref", "2"}, {"site", "1"}}}}) {
        TPtr<IElementXml> e = d->createElement(QString::fromLatin1(type));
        e->setAttribute(QStringLiteral("id"), QString::fromLatin1(id));
        e->setAttribute(QStringLiteral("nom"), QString::fromLatin1(type) + QString::fromLatin1(id));
        for (const TAttribut &a : attributs)
            e->setAttribute(QString::fromLatin1(a.Nom), QString::fromLatin1(a.Valeur));
        racine->appendChild(e);
    }
    const QByteArray ressources = d->saveToBytes(QStringLiteral("UTF-8"), false);
    TPtr<IElementXml> cours = d->createElement(QStringLiteral("Cours"));
    for (const auto &[nom, valeur] : {std::pair{"id", "1"},
                                      {"matiere", "2"},
                                      {"duree", "2"},
                                      {"domaine", "[1..30]"},
                                      {"domainecours", "[1..4]"},
                                      {"ponderation", "3"},
                                      {"semaines", "Q"},
                                      {"choixsemaines", "S1"},
                                      {"placement", "ver"},
                                      {"volatile", "true"}})
        cours->setAttribute(QString::fromLatin1(nom), QString::fromLatin1(valeur));
    for (const auto &[ref, domaine] : {std::pair{"1", "[1..10]"}, {"2", ""}}) {
        TPtr<IElementXml> r = d->createElement(QStringLiteral("Classe"));
        r->setAttribute(QStringLiteral("ref"), QString::fromLatin1(ref));
        // An empty text leaves the attribute out rather than writing an empty one, so class 2 is
        // attached with no domain of its own.
        if (*domaine) r->setAttribute(QStringLiteral("domaine"), QString::fromLatin1(domaine));
        cours->appendChild(r);
    }
    TPtr<IElementXml> fils = d->createElement(QStringLiteral("Cours"));
    fils->setAttribute(QStringLiteral("id"), QStringLiteral("2"));
    fils->setAttribute(QStringLiteral("place"), QStringLiteral("1"));
    cours->appendChild(fils);
    TPtr<IElementXml> indispo = d->createElement(QStringLiteral("Indispo"));
    indispo->setAttribute(QStringLiteral("jour"), QStringLiteral("0,2"));
    indispo->setAttribute(QStringLiteral("places"), QStringLiteral("0..3"));
    cours->appendChild(indispo);
    TPtr<IElementXml> diagnostic = d->createElement(QStringLiteral("Diagnostic"));
    TPtr<IElementXml> classe = d->createElement(QStringLiteral("Classe"));
    classe->setAttribute(QStringLiteral("ref"), QStringLiteral("1"));
    TPtr<IElementXml> raison = d->createElement(QStringLiteral("MaximumHoraireRessource"));
    raison->setAttribute(QStringLiteral("places"), QStringLiteral("(0..4; 0..1), (5; 0)"));
    raison->setAttribute(QStringLiteral("moment"), QStringLiteral("soir"));
    raison->setAttribute(QStringLiteral("semaines"), QStringLiteral("Q"));
    classe->appendChild(raison);
    diagnostic->appendChild(classe);
    TPtr<IElementXml> occupe = d->createElement(QStringLiteral("Occupe"));
    occupe->setAttribute(QStringLiteral("places"), QStringLiteral("(1; 2)"));
    diagnostic->appendChild(occupe);
    cours->appendChild(diagnostic);
    racine->appendChild(cours);
    TPtr<IElementXml> place = d->createElement(QStringLiteral("PlaceCours"));
    for (const auto &[nom, valeur] : {std::pair{"ref", "1"},
                                      {"jour", "1"},
                                      {"place", "4"},
                                      {"periode", "AB"},
                                      {"domaine", "[1..30]"},
                                      {"verrouille", "true"}})
        place->setAttribute(QString::fromLatin1(nom), QString::fromLatin1(valeur));
    racine->appendChild(place);
    // Named arrays: the inner lists of a nested braced list die before the loop runs.
    struct TContrainteMatiere {
        const char *Genre;
        std::vector<TAttribut> Attributs;
    };
    const std::vector<TContrainteMatiere> contraintes{
        {"MemeJournee", {{"cliquematieres", "1,2"}, {"classes", "0,1"}}},
        {"SuccessionInterdite", {{"classes", "1"}, {"matiere1", "2"}, {"matiere2", "1"}}},
        {"MaxHJournee", {{"listematieres", "2"}, {"classes", "2"}, {"maxheures", "3"}}}};
    for (const TContrainteMatiere &contrainte : contraintes) {
        TPtr<IElementXml> c = d->createElement(QString::fromLatin1(contrainte.Genre));
        for (const TAttribut &a : contrainte.Attributs)
            c->setAttribute(QString::fromLatin1(a.Nom), QString::fromLatin1(a.Valeur));
        racine->appendChild(c);
    }
    return {vide, ressources, d->saveToBytes(QStringLiteral("UTF-8"), false)};
}

} // namespace

void DemarrerCouchesTestees();

const TCibleFuzz CibleFuzz{Essayer, Graines, DemarrerCouchesTestees};
