#include "services/infobase/CommandesInfoBase.h"

#include "services/infobase/AttributsInfoBase.h"
#include "services/infobase/ConteneurCours.h"
#include "services/infobase/ConteneurProf.h"
#include "services/infobase/CoursInfoBaseEssai.h"
#include "services/infobase/DocumentsInfoBaseEssai.h"
#include "services/infobase/ErreursInfoBase.h"
#include "services/infobase/InfoBaseXMLTav.h"

#include "verify/contrats/ServiceDisponibilite.h"

#include "calc/pilotage/VuzCachesCalcul.h"
#include "calc/resolution/EcoleTrenteCoursEssai.h"

#include "school/classes/Classe.h"
#include "school/classes/Salle.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresGrille.h"

#include "data/base/BaseCourante.h"
#include "data/base/ServicesBase.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The option word chooses the types in their document order, the availabilities of classes
// and courses and the subject-constraint and placement links; a bit whose condition is
// missing adds nothing.
TEST(CorrespondanceBaseXMLTav, MotDOptions) {
    const QStringList toujours = {u"Cours"_s, u"Matiere"_s, u"Discipline"_s};
    const QStringList classes = {u"Classe"_s, u"PartieDivision"_s, u"Partition"_s, u"Groupe"_s};
    const QStringList profs = {u"Professeur"_s};
    const QStringList salles = {u"Salle"_s, u"GroupeSalle"_s};
    struct Cas {
        TypeOptionsCorrespondanceTav Options;
        QStringList Types;
        size_t Liens;
        size_t SecondairesCours;
    };
    const Cas cas[] = {
        {0, toujours, 0, 0},
        {InfoGroupes | InfoGroupeSalle | InfoInfoProf | InfoAnonymiser, toujours, 0, 0},
        {InfoClasses, QStringList{u"Classe"_s} + toujours, 0, 0},
        {InfoClasses | InfoGroupes, classes + toujours, 0, 0},
        {InfoPlacements | InfoDisponibilite, toujours, 1, 1},
        {InfoDiagnostiques, toujours, 0, 1},
        {InfoContraintesMatieres, toujours, 1, 0},
        {InfoProfesseurs | InfoAnonymiser, profs + toujours, 0, 0},
        {InfoSalles, QStringList{u"Salle"_s} + toujours, 0, 0},
        {InfoSalles | InfoGroupeSalle, salles + toujours, 0, 0},
        {OptionsLectureNormale, profs + classes + salles + toujours, 2, 2},
    };
    for (const Cas &c : cas) {
        TCorrespondanceBaseXMLTav k(c.Options);
        EXPECT_EQ(k.Types(), c.Types) << c.Options;
        EXPECT_EQ(k.Liens().size(), c.Liens) << c.Options;
        const uint32_t id = k.CreerRessource(u"Cours"_s);
        EXPECT_EQ(k.GetConteneur(u"Cours"_s, id)->Secondaires().size(), c.SecondairesCours)
            << c.Options;
    }
    TCorrespondanceBaseXMLTav k(InfoClasses | InfoDisponibilite);
    EXPECT_EQ(k.GetConteneur(u"Classe"_s, k.CreerRessource(u"Classe"_s))->Secondaires().size(), 1u);
    // A teacher's limits, then his availabilities.
    TCorrespondanceBaseXMLTav p(InfoProfesseurs | InfoInfoProf | InfoDisponibilite);
    const auto &secondaires =
        p.GetConteneur(u"Professeur"_s, p.CreerRessource(u"Professeur"_s))->Secondaires();
    ASSERT_EQ(secondaires.size(), 2u);
    EXPECT_TRUE(dynamic_cast<TConteneurInfoProf *>(secondaires.front().get()));
}

namespace {

// A buffer reading AOctets; a buffer writing into AOctets.
void OuvrirEnLecture(QBuffer &ATampon, const QByteArray &AOctets) {
    ATampon.setData(AOctets);
    ATampon.open(QIODevice::ReadOnly);
}
void OuvrirEnEcriture(QBuffer &ATampon, QByteArray &AOctets) {
    ATampon.setBuffer(&AOctets);
    ATampon.open(QIODevice::WriteOnly);
}

// The school of 30 courses with its own complete timetable, on a base served by the
// services, and the generator of its commands.
struct TCommandes : TDocumentVersNouvelleBase {
    TBaseServie Source;
    TEcoleTrenteCours Ecole{*Source.Base};
    std::unique_ptr<TGenerateurCorrespondanceTav> Generateur;

    void SetUp() override {
        Ecole.RemplirEcoleEssai();
        // The school's grid of 4 places a day keeps the half-board bounds of a larger one.
        Source.Base->ParametresGrille->SetDebutDemiPension(2);
        Source.Base->ParametresGrille->SetFinDemiPension(3);
        // Ready to calculate, as a read base is: the diagnostics are the calculation's.
        OuvrirCalculSurBase(*Source.Base);
        Generateur = std::make_unique<TGenerateurCorrespondanceTav>(Source.Base.get(), Fabrique);
    }
    QByteArray Document(std::optional<TypeOptionsCorrespondanceTav> AOptions = std::nullopt) {
        QByteArray octets;
        QBuffer sortie;
        OuvrirEnEcriture(sortie, octets);
        EnregistrerSelectionXML(u"Cours"_s, Generateur->ListeRessources(u"Cours"_s), sortie,
                                *Generateur, AOptions);
        return octets;
    }
};

// The elements of the document's root named ANom.
QList<TPtr<IElementXml>> Elements(const QByteArray &AOctets, const QString &ANom) {
    QList<TPtr<IElementXml>> r;
    for (const TPtr<IElementXml> &e :
         ElementsFils(ChargerDocumentInfoBase(AOctets)->documentElement()))
        if (e->nodeName() == ANom) r.append(e);
    return r;
}

} // namespace

TEST_F(TCommandes, GenerateurSansAffichageNiFichier) {
    EXPECT_EQ(Generateur->GetTypeSelection(), u"Inconnu"_s);
    EXPECT_EQ(Generateur->GetRessourcesSelection().Count(), 0);
    EXPECT_EQ(Generateur->ListeRessources(u"Cours"_s).Count(), 30);
    EXPECT_EQ(Generateur->ListeRessources(u"Classe"_s).Count(), 0);
    EXPECT_EQ(Generateur->GetNoeudRacine(), u"InfoTAV"_s);
    EXPECT_EQ(Generateur->GetExt(), u".tav"_s);
    QByteArray octets;
    QBuffer sortie;
    OuvrirEnEcriture(sortie, octets);
    EXPECT_FALSE(ExporterCoursDeBaseXML(u"ecole.tav"_s, sortie, *Generateur));
    EXPECT_TRUE(octets.isEmpty());
}

// Saved with every option and built back into a new base, the school compares equal; a
// rewritten document is stable, and a reduction of a document that never fails gives it back.
TEST_F(TCommandes, AllerRetourEtReecriture) {
    const QByteArray document = Document(uint16_t(0xFFFF));
    EXPECT_EQ(Elements(document, u"Cours"_s).size(), 28) << "children inside their fathers";
    EXPECT_EQ(Elements(document, u"PlaceCours"_s).size(), 28);
    EXPECT_EQ(document.count("<Diagnostic>"), 30) << "every course's, children included";
    EXPECT_TRUE(document.contains("<Occupe places="));
    QBuffer entree;
    OuvrirEnLecture(entree, document);
    TDynErreurAbs erreurs;
    EXPECT_TRUE(ComparerXMLEtBase(entree, QString(), *Generateur, OptionsLectureNormale, erreurs));
    for (const TypeErreurAbs &e : erreurs)
        ADD_FAILURE() << e.Genre.toStdString() << " " << e.Numero << " " << e.Erreur.toStdString();

    const auto reecrit = [&](const QByteArray &AOctets, bool AAnonyme) {
        QBuffer in;
        OuvrirEnLecture(in, AOctets);
        QByteArray r;
        QBuffer out;
        OuvrirEnEcriture(out, r);
        if (AAnonyme)
            AnonymiserXML(in, out, *Generateur);
        else
            RelireEtReecrireXML(in, out, *Generateur);
        return r;
    };
    const QByteArray une = reecrit(document, false);
    EXPECT_EQ(reecrit(une, false), une);
    // Every bit rotates the teachers' names in the texts written, not in the base; a rotated
    // document anonymised again gives them back.
    EXPECT_TRUE(document.contains("nom=\"G1\" prenom=\"Nan\""));
    EXPECT_TRUE(une.contains("nom=\"G1\" prenom=\"Nan\""));
    QStringList noms;
    for (const uint32_t p : Source.Base->XiProfesseur->TousLesNumeros())
        noms.append(Source.Base->XiProfesseur->GetExistant(p).Nom);
    EXPECT_TRUE(noms.contains(u"T1"_s)) << "the base keeps its names";
    const QByteArray anonyme = reecrit(une, true);
    EXPECT_TRUE(anonyme.contains("nom=\"T1\" prenom=\"Ana\""));
    EXPECT_FALSE(anonyme.contains("prenom=\"Nan\""));

    QBuffer reduire;
    OuvrirEnLecture(reduire, une);
    QByteArray reduit;
    QBuffer sortie;
    OuvrirEnEcriture(sortie, reduit);
    const uint32_t avant = NumeroBaseCourante();
    EXPECT_TRUE(SelectionnerAPartirDErreur(reduire, QString(), sortie, 3, *Generateur));
    EXPECT_EQ(reduit, une);
    EXPECT_EQ(NumeroBaseCourante(), avant) << "each attempt's base given back";
}

// The whole road: the document of the school, unplaced, placed by the driver in a new base;
// every course comes out with its placement, and replayed into another base every course
// stands at its written place with no resource taken twice.
TEST_F(TCommandes, DuDocumentAuxPlacements) {
    Ecole.ToutDeposer();
    const QByteArray document = Document();
    EXPECT_TRUE(Elements(document, u"PlaceCours"_s).isEmpty());
    QBuffer entree;
    OuvrirEnLecture(entree, document);
    QByteArray placements;
    QBuffer sortie;
    OuvrirEnEcriture(sortie, placements);
    ASSERT_TRUE(PlacerDocumentEtEcrirePlacements(entree, sortie, *Generateur));
    const QList<TPtr<IElementXml>> places = Elements(placements, u"PlaceCours"_s);
    EXPECT_EQ(places.size(), 28) << "every top-level course placed";

    QBuffer rejeu;
    OuvrirEnLecture(rejeu, placements);
    TGenerateurCorrespondanceTav autre(Generateur->BaseCreee(), Fabrique);
    ASSERT_TRUE(CreerBaseDepuisXML(rejeu, QString(), autre));
    TBaseViVur &b = *autre.BaseCreee();
    EXPECT_TRUE(SansRessourcePartagee(b));
    uint32_t poses = 0;
    for (const uint32_t n : b.XiCours->TousLesNumeros()) {
        const TypeCours c = b.XiCours->GetExistant(n);
        if (c.Parente != CoursFils) poses += c.Etat == Pose || c.Etat == Impose;
    }
    EXPECT_EQ(poses, 28u);
    // Read back, the replayed base gives the same placements, course by course.
    QByteArray relu;
    QBuffer sortieRelue;
    OuvrirEnEcriture(sortieRelue, relu);
    TGenerateurCorrespondanceTav rejoue(&b, Fabrique);
    EnregistrerSelectionXML(u"Cours"_s, rejoue.ListeRessources(u"Cours"_s), sortieRelue, rejoue);
    const auto triplets = [](const QList<TPtr<IElementXml>> &AElements) {
        QStringList r;
        for (const TPtr<IElementXml> &e : AElements)
            r.append(e->getAttribute(u"ref"_s) + u' ' + e->getAttribute(u"jour"_s) + u' ' +
                     e->getAttribute(u"place"_s));
        return r;
    };
    EXPECT_EQ(triplets(Elements(relu, u"PlaceCours"_s)), triplets(places));
}

// An import goes in with its names prefixed, in one transaction: a course the services refuse
// takes the whole import back.
TEST_F(TCommandes, ImportEtDuplication) {
    const int32_t classes = Source.Base->XiClasse->NombreArticles();
    const int32_t cours = Source.Base->XiCours->NombreArticles();
    ASSERT_EQ(Generateur->ListeRessources(u"Cours"_s).Count(), 30);
    QBuffer entree;
    OuvrirEnLecture(entree, Document());
    ImporterXML(entree, *Generateur);
    EXPECT_EQ(Source.Base->XiCours->NombreArticles(), cours + 30);
    EXPECT_EQ(Source.Base->XiClasse->NombreArticles(), classes + 2);

    const QString refuse =
        u"<InfoTAV>"_s + InfoBase() +
        u"<Classe id=\"1\" nom=\"Z\"/><Matiere id=\"1\" nom=\"Z\" couleur=\"0\"/>"
        u"<Cours id=\"1\" matiere=\"1\" duree=\"0\"><Classe ref=\"1\"/></Cours>"
        u"</InfoTAV>"_s;
    QBuffer mauvais;
    OuvrirEnLecture(mauvais, refuse.toUtf8());
    EXPECT_ANY_THROW(ImporterXML(mauvais, *Generateur));
    EXPECT_EQ(Source.Base->XiClasse->NombreArticles(), classes + 2) << "rolled back";

    const uint32_t une = Source.Base->XiClasse->TousLesNumeros().first();
    DupliquerSelection(u"Classe"_s, TypeEnsembleCardinal{une}, *Generateur, InfoClasses);
    EXPECT_EQ(Source.Base->XiClasse->NombreArticles(), classes + 3);
}

// The comparison is not its own only judge: against the built base with one course's room
// and one class's availability changed behind its back, it lists exactly those two.
TEST_F(TCommandes, ComparaisonAvecUneCopieChangee) {
    const QByteArray document = Document(OptionsEcritureNormale);
    TCorrespondanceBaseXMLTav d(OptionsEcritureNormale);
    std::unique_ptr<TInfoBaseXMLTav> infos = Generateur->GenererInfoBase();
    d.SetInfoBase(infos.get());
    const TPtr<IDocumentXml> lu = ChargerDocumentInfoBase(document);
    TPtr<IElementXml> info;
    NoeudFils(info, false, false, u"InfoBase"_s, lu->documentElement());
    infos->LireXML(info);
    d.LireXML(lu->documentElement());
    TBaseViVur *base = Generateur->CreerBaseDepuisDocument(d, *infos, QString());
    ASSERT_TRUE(base);
    const auto comparer = [&] {
        TCorrespondanceBaseXMLTav s(OptionsEcritureNormale);
        std::unique_ptr<TInfoBaseXMLTav> i = Generateur->GenererInfoBase();
        s.SetInfoBase(i.get());
        QStringList r;
        for (const TypeErreurAbs &e : s.ComparerCorrespondance(d, *base))
            r.append(e.Genre + u' ' + QString::number(e.Numero));
        r.removeDuplicates();
        return r;
    };
    ASSERT_EQ(comparer(), QStringList());

    // A course moved from room R3 to room R4, through the table.
    const uint32_t r3 = base->XiSalle->NumeroSalleDeNom(u"R3"_s);
    const uint32_t r4 = base->XiSalle->NumeroSalleDeNom(u"R4"_s);
    ASSERT_NE(r3, 0u);
    ASSERT_NE(r4, 0u);
    uint32_t cours = 0;
    for (const uint32_t n : base->XiRelationCoursRessource->TousLesNumeros()) {
        TypeRelationCoursRessource r = base->XiRelationCoursRessource->GetExistant(n);
        const TypeCours c = base->XiCours->GetExistant(r.NumeroCours);
        if (r.GenreRessource != TypeGenreRessource::Salle || r.NumeroRessource != r3 ||
            c.Parente != CoursSimple)
            continue;
        r.NumeroRessource = r4;
        base->XiRelationCoursRessource->Modifier(n, r);
        cours = r.NumeroCours;
        break;
    }
    ASSERT_NE(cours, 0u);
    // A soft unavailability on a class, through its service.
    const uint32_t vide = base->XiClasse->NumeroClasseVide();
    uint32_t classe = 0;
    for (const uint32_t c : base->XiClasse->TousLesNumeros())
        if (c != vide) classe = c;
    DonnerService<IServiceDisponibilite>(*base)->AjouterArticleNumero(
        GA_Classe, classe, GD_IndisponibiliteSouple, 0, 1, DomainePlein);
    const QStringList erreurs = comparer();
    EXPECT_EQ(erreurs.size(), 2) << erreurs.join(u", "_s).toStdString();
    EXPECT_EQ(erreurs.filter(u"Cours "_s).size(), 1) << erreurs.join(u", "_s).toStdString();
    EXPECT_EQ(erreurs.filter(u"Classe "_s).size(), 1) << erreurs.join(u", "_s).toStdString();
}
