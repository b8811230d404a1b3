/*
 * Checks the links stored under LIENSOCLE: a round trip, the reading of sources of each kind, and
 * the import of the initial grids. The first two rest on one element and one pillar, made before
 * the link that joins them. For the grids, a dispatcher registered in the base decides whether an
 * import may run, and a reader added as an extension carries it out. The reader used here counts
 * its calls, which shows how often the manager asked for an import.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/contrats/InitialisationCompetences.h"
#include "stored/notation/AiguilleurInitialisationCompetence.h"
#include "stored/notation/NetLienSocle.h"

#include "school/cours/MetaMatiere.h"
#include "school/cours/PilierDeCompetence.h"
#include "school/notation/ElementPilierDeCompetence.h"
#include "school/notation/LienSocle.h"
#include "school/notation/Palier.h"

#include "data/verification/ErreursVerification.h"

#include "core/objets/ObjetInterfacable.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

const QString KTagLienSocle = QStringLiteral("LIENSOCLE");

// Row numbers; a stored record needs them turned into identifiers first.
struct TLignesLienSocle {
    uint32_t Element;
    uint32_t Pilier;
};

// The stage comes first because the element refers to it. The element hangs from a group of
// subjects and not from the pillar returned with it, so the two ends of a link are independent
// rows.
TLignesLienSocle LignesLienSocle(TBaseEcoleEssai &AB) {
    const uint32_t palier =
        AB.XiPalier->Creer(TypePalier{0, QStringLiteral("Cycle 4"), 4, OCPA_Cycle4});
    TypePilierDeCompetence pilier;
    AB.XiPilierDeCompetence->ValeursParDefautDe(pilier);
    pilier.Code = pilier.Libelle = QStringLiteral("D1.1");
    pilier.Ordre = 1;
    return {AB.XiElementPilierDeCompetence->Creer(TypeElementPilierDeCompetence{
                0, GR_Metamatiere, PremiereMetaMatiere(AB), palier, 3, QStringLiteral("Lire 😀"),
                QStringLiteral("Lecture"), OCCOM_EDUSCOL}),
            AB.XiPilierDeCompetence->Creer(pilier)};
}

} // namespace

TEST(NetLienSocle, AllerRetour) {
    TBasesEcole b;
    const TLignesLienSocle l = LignesLienSocle(*b.Base);
    b.Base->XiLienSocle->Creer(TypeLienSocle{0, tGEC_ElementPilier, l.Element, l.Pilier});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
    // The table does not exist yet in version 27, so looking it up gives a null pointer.
    EXPECT_EQ(TBasesEcole(false, {27, 0, 0, 0}).Net->Table(KTagLienSocle), nullptr);
}

// A source of a genre that is no element of a tree reads as 0 with one error, its pillar still
// read; an element of none is reported as a missing reference.
TEST(NetLienSocle, GenresDeSource) {
    // The first four cases carry the identifier of a real element, so the genre alone decides
    // whether it is accepted. The last has the right genre and the identifier 0, which gives
    // another message.
    const struct {
        TypeGenreElementCompetence Genre;
        bool IdentElement; // the element's identifier, else 0
        const char *Erreur;
    } cas[] = {
        {tGEC_ElementPilier, true, ""},
        {tGEC_Pilier, true, "Article ElementCompetence inexistant pour le genre"},
        {tGEC_Palier, true, "Article ElementCompetence inexistant pour le genre"},
        {TypeGenreElementCompetence(9), true, "Article ElementCompetence inexistant pour le genre"},
        {tGEC_ElementPilier, false, "IDENT = 0"},
    };
    for (const auto &c : cas) {
        TBasesEcole cible(false);
        const TLignesLienSocle l = LignesLienSocle(*cible.Base);
        // The identifiers come from the base that will read the record, since they are resolved
        // there.
        const TypeNetLienSocle r{
            1, c.Genre,
            c.IdentElement ? cible.Base->XiElementPilierDeCompetence->IdentDeNumero(l.Element) : 0,
            cible.Base->XiPilierDeCompetence->IdentDeNumero(l.Pilier)};
        const QString erreurs = cible.Lire(FichierAncien(KTagLienSocle, QList{r}));
        const QString attendu = QString::fromUtf8(c.Erreur);
        if (attendu.isEmpty())
            EXPECT_EQ(erreurs.toStdString(), "");
        else
            EXPECT_EQ(erreurs.count(attendu), 1) << int(c.Genre) << erreurs.toStdString();
        const TCardinalDynArray n = cible.Base->XiLienSocle->TousLesNumeros();
        // The link is kept in each case: a source that cannot be read empties that one field and
        // does not drop the row.
        ASSERT_EQ(n.size(), 1) << int(c.Genre);
        const TypeLienSocle *lu = cible.Base->XiLienSocle->GetArticleExistant(n.first());
        EXPECT_EQ(lu->NumeroPilierDeCompetence, l.Pilier);
        EXPECT_EQ(lu->NumeroElementCompetenceSource,
                  c.Genre == tGEC_ElementPilier && c.IdentElement ? l.Element : 0u);
    }
}

namespace {

// The shipped grids' reader: it makes one pillar, as a reader of a base without any would.
class TInitialisationCompetencesEssai : public TObjetInterfacable,
                                        public IInitialisationCompetences {
    TAV_INTERFACES(TInitialisationCompetencesEssai, TObjetInterfacable, IInitialisationCompetences)
public:
    explicit TInitialisationCompetencesEssai(TBaseEcoleEssai *ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    // Counts each call, including those that find the pillar already there and add nothing.
    int32_t Imports = 0;
    void ImporterGrillesInitiales() override {
        ++Imports;
        // A reader looks its rows up before making them.
        if (FBase->XiPilierDeCompetence->TrouverNumero(QStringLiteral("D1-LF"), false)) return;
        // Placed after the pillars already present: behind a single one of order 1 it gets order
        // 2.
        FBase->XiPilierDeCompetence->Creer(
            TypePilierDeCompetence{0, OCPIL_LF, QStringLiteral("D1-LF"), QStringLiteral("Langue"),
                                   FBase->XiPilierDeCompetence->OrdreMaximal() + 1, TGPC_Standard});
    }

private:
    // Borrowed and not deleted here, so the base must outlive any import.
    TBaseEcoleEssai *FBase;
};

} // namespace

// The grids are read only where the base's dispatcher allows it: the reference file there, and
// a base without pillars or below 2017; then not again. Without the reader, the step says so.
TEST(NetLienSocle, GrillesInitiales) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    // The slash at the end is needed because the file name is appended to the path as it stands.
    const QString avecFichier = dossier.path() + QStringLiteral("/");
    // Left empty: the reader of this test does not open it, so only its presence matters.
    QFile fichier(avecFichier + QStringLiteral("competences.xml"));
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.close();
    const struct {
        const char *nom;
        // In order: a dispatcher is registered, the reference file is in its folder, the
        // dispatcher refuses, a pillar exists beforehand, and the reader is registered.
        bool aiguilleur, fichier, refus, pilier, lecteur;
        TypeVersion version;
        // Total over all the calls made on the manager. With an empty base the first import makes
        // a pillar, so the next pass finds one and stops at 1.
        int32_t imports;
        const char *erreur;
    } cas[] = {
        {"sans aiguilleur", false, true, false, false, true, {2017, 0, 0, 0}, 0, ""},
        {"sans fichier", true, false, false, false, true, {2017, 0, 0, 0}, 0, ""},
        {"refus", true, true, true, false, true, {2017, 0, 0, 0}, 0, ""},
        {"base vide", true, true, false, false, true, {2017, 0, 0, 0}, 1, ""},
        {"piliers de 2017", true, true, false, true, true, {2017, 0, 0, 0}, 0, ""},
        // Below 2017 the framework is the old one: read each time, the reader adding nothing twice.
        {"piliers de 27", true, true, false, true, true, {27, 0, 0, 0}, 2, ""},
        {"sans lecteur",
         true,
         true,
         false,
         false,
         false,
         {2017, 0, 0, 0},
         0,
         "Articles initiaux LIENSOCLE : Service d'initialisation des compétences absent"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        TBasesEcole b(false, c.version);
        if (c.pilier)
            b.Base->XiPilierDeCompetence->Creer(TypePilierDeCompetence{
                0, OCPIL_Utilisateur, QStringLiteral("P"), QStringLiteral("P"), 1, TGPC_Standard});
        if (c.aiguilleur) {
            // Without the file, the dispatcher gets a subfolder that is not created, so nothing
            // can be found there.
            auto *a = new TAiguilleurInitialisationCompetence(
                b.Net.get(), c.fichier ? avecFichier : dossier.path() + QStringLiteral("/vide/"));
            // A plain new does not make this call, so it is made by hand.
            a->AfterConstruction();
            a->Refus = c.refus;
            b.Base->EnregistrerObjet(TAiguilleurInitialisationCompetence::ClassType(), a, true);
        }
        // Created even when it is not registered, so that its count can still be compared with 0.
        const TPtr<TInitialisationCompetencesEssai> lecteur =
            Creer<TInitialisationCompetencesEssai>(b.Base.get());
        if (c.lecteur)
            b.Base->DictionnaireExtensions().AjouterExtension(
                IInitialisationCompetences::IID, TPtr<IInterface>(lecteur->CommeInterface()));
        const auto gestionnaire = Creer<TGestionnaireArticlesInitiauxBaseCompetence>(
            b.Base.get(), QStringLiteral("LIENSOCLE"));
        // This call imports nothing: version 27 reads the grids on each of the two passes that
        // follow and still counts 2, not 3.
        gestionnaire->CreerArticlesInitiaux(true);
        for (int passe = 0; passe < 2; ++passe) gestionnaire->CreerArticlesInitiaux(false);
        EXPECT_EQ(lecteur->Imports, c.imports);
        const QString erreurs = TexteErreur(gestionnaire->PrendreErreurs());
        // An empty text is contained in any text, so a case without an error has to be checked
        // with isEmpty.
        EXPECT_TRUE(c.erreur[0] ? erreurs.contains(QString::fromUtf8(c.erreur)) : erreurs.isEmpty())
            << erreurs.toStdString();
    }
}
