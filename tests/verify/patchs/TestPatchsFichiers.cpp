// The patch list run by the reading of a real base file: the stored school base saves a base
// with faults, and a bare base reads the file through the stored base's own reading, the
// program's side giving the school list. A file of the current layout is read as of an older
// version (the list told that version, the reading in conversion mode), since the stored forms
// of older versions only read.
#include "verify/patchs/ListePatcheursNetBaseDizudo.h"

#include "stored/base/NetBaseVuzEssai.h"
#include "verify/patchs/FauxServicesPatchs.h"

#include "school/classes/Eleve.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/cours/Cours.h"
#include "school/enseignements/Service.h"
#include "school/notation/PeriodeNotation.h"
#include "school/notation/RelationPeriodeNotationService.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/professeurs/Professeur.h"

#include "data/net/ExceptionsNetBase.h"
#include "data/net/InterfaceListePatcheurs.h"
#include "data/net/InterfacesFichierNet.h"
#include "data/net/SessionDeTravail.h"
#include "data/verification/ErreursVerification.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <limits>
#include <tuple>
#include <utility>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// What a reading asks of the program, as far as the patches go: the school line's list, for
// the file's own version or for the one a case reads the file as.
class TProgrammePatchs : public TObjetInterfacable, public IPersonnalisationNetBase {
    TAV_INTERFACES(TProgrammePatchs, TObjetInterfacable, IPersonnalisationNetBase)
public:
    TProgrammePatchs() : TObjetInterfacable(true) {}
    // Empty: the file's version.
    TypeVersion Version;
    // The version the last list was made for, and that list.
    TypeVersion VersionListe;
    TPtr<TListePatcheursNetBaseDizudo> Liste;
    TPtr<IInterface> CreerListePatcheurs(TNetBase *ABase) override {
        VersionListe = Version.Numeros.isEmpty() ? ABase->VersionOrigine() : Version;
        Liste = Creer<TListePatcheursNetBaseDizudo>(ABase->BaseXi(), VersionListe, PKV_DIZUDO,
                                                    FRANCE, ABase->VersionBaseCourante(), FRANCE);
        return TPtr<IInterface>(static_cast<IListePatcheursNetBase *>(Liste.get()));
    }
    TPtr<IContexteSerialisation> CreerContexteSerialisation(TNetBase *) override { return {}; }
    TPtr<IFichierNetBase> CreerFichierNetBase(TNetBase *) override { return {}; }
    QList<uint8_t> GetModesOuverture() override { return {}; }
    TPtr<ISessionDeTravail> CreerSessionDeTravail(TNetBase *) override { return {}; }
    TPtr<IInterface> ObjetSupplementaire(TNetBase *) override { return {}; }
    void ActiverBase(TNetBase *) override {}
    void PublierProxies(TNetBase *) override {}
    void RetirerBase(TNetBase *) override {}
    void LibererServices(TNetBase *) override {}
    TPtr<IListeNetFormatterClass> CreerListeFormatters() override { return {}; }
    TPtr<IInterface> CreerVerificateur(TNetBase *) override { return {}; }
    bool AccepterBase(TNetBase *) override { return true; }
    void CreerServices(TNetBase *) override {}
};

const QList<uint32_t> KProgramme2018{2018, 0, 0, 0};
const TypeVersion KLue25{25, 0, 1, 0};
constexpr double KPremierJourFichier = 44440, KDernierJourFichier = 44800, KJourEnTrop = 44540;
// The courses of the file, told apart by their length.
constexpr uint32_t KDureeSimple = 7, KDureeFantome = 8, KDureeSubstitut = 9;
constexpr double KInfini = std::numeric_limits<double>::infinity();

uint32_t CoursDuFichier(TBaseEcoleEssai &ABase, TypeParenteCours AParente, TypeStatutCours AStatut,
                        uint32_t ADuree) {
    TypeCours c;
    ABase.XiCours->ValeursParDefautDe(c);
    c.Duree = ADuree;
    c.Parente = AParente;
    c.StatutCours = AStatut;
    return ABase.XiCours->Creer(c);
}

// The pupil's two logins, of the kinds that name them. The login the fixture's pupils share
// is left naming nobody, with one more made for nobody: two logins that patch 38 deletes.
std::pair<uint32_t, uint32_t> LoginsDeLEleve(TBaseEcoleEssai &ABase) {
    ABase.LoginEleves();
    ABase.CreerAuthentifiant(u"orphelin"_s);
    const auto login = [&](TypeGenreAuthentifiant AGenre, const QString &ANom) {
        TypeAuthentifiant r{};
        r.GenreAuthentifiant = AGenre;
        r.GenreConnexion = GConnex_Eleves;
        r.Login = TypeLoginChiffre::Create(ANom);
        return CreerSansControle(*ABase.XiAuthentifiant, r);
    };
    return {login(GAut_Dizudo, u"dupont"_s), login(GAut_ENT, u"dupont-ent"_s)};
}

// A teaching service of the class in the first marking period, its high marks weighted by
// AHaute.
void ServiceNoteDansLaClasse(TBaseEcoleEssai &ABase, uint32_t AClasse, double AHaute) {
    TypeProfesseur p = ABase.NouveauProfesseur(u"Roux"_s, u"Ana"_s);
    TypeService s;
    ABase.XiService->ValeursParDefautDe(s);
    s.NumeroMatiere = MatiereSaine(ABase, u"MATHS"_s);
    s.NumeroClasse = AClasse;
    s.NumeroProfesseur = ABase.XiProfesseur->Creer(p);
    TypeRelationPeriodeNotationService r;
    ABase.XiRelationPeriodeNotationService->ValeursParDefautDe(r);
    r.NumeroService = ABase.XiService->Creer(s);
    r.NumeroPeriodeNotation = ABase.XiPeriodeNotation->TousLesNumeros().first();
    r.CoefficientNoteHaute = AHaute;
    CreerSansControle(*ABase.XiRelationPeriodeNotationService, r);
}

// A school base saved by a program of version AProgramme under ANom, with a sound simple
// course and seven faults: a father course without child (a phantom), a substitute course
// without resource, a pupil whose name begins with blanks, who is in 4A all year and in 4B
// for one day of it, logins of nobody, and a service of 4A whose high marks weigh infinitely.
void EnregistrerBaseFautive(const QString &ANom, const QList<uint32_t> &AProgramme) {
    TBaseVuzEssai a;
    TBaseEcoleEssai &b = *a.Base;
    b.Information->FVersion = AProgramme;
    b.ParametresAnnee->SetPremiereDate(KPremierJourFichier);
    b.ParametresAnnee->SetDerniereDate(KDernierJourFichier);
    CoursDuFichier(b, CoursSimple, EnseignementNormal, KDureeSimple);
    CoursDuFichier(b, CoursPere, EnseignementNormal, KDureeFantome);
    CoursDuFichier(b, CoursSimple, EnseignementRemplacement, KDureeSubstitut);
    const uint32_t eleve = b.CreerEleve(u"  Dupont"_s, u"Léa"_s);
    TypeEleve e = b.XiEleve->GetExistant(eleve);
    std::tie(e.NumeroAuthentifiant, e.NumeroAuthentifiantENT) = LoginsDeLEleve(b);
    b.XiEleve->ModifierArticleXi(eleve, e);
    const uint32_t a4 = CreerClasseStockable(b, u"4A"_s), b4 = CreerClasseStockable(b, u"4B"_s);
    b.XiRelationRessourceEleve->Creer(TypeRelationRessourceEleve{
        0, TypeGenreRessource::Classe, a4, eleve, KPremierJourFichier, KDernierJourFichier});
    b.XiRelationRessourceEleve->Creer(TypeRelationRessourceEleve{0, TypeGenreRessource::Classe, b4,
                                                                 eleve, KJourEnTrop, KJourEnTrop});
    ServiceNoteDansLaClasse(b, a4, KInfini);
    ASSERT_EQ(TexteErreur(a.Net->EnregistrerSous(ANom)).toStdString(), "");
    a.Fichier->Fermer();
}

QByteArray OctetsDuFichier(const QString &ANom) {
    QFile f(ANom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A bare base that a program of version AProgramme reads a file into, with the services the
// patches call: the courses', the pupils', the logins', the marks' and the common ones.
struct TLectureFichierPatchs {
    TBaseVuzEssai Lue{false};
    TPtr<TProgrammePatchs> Programme = Creer<TProgrammePatchs>();
    TPtr<TFauxServiceCours> Cours = Creer<TFauxServiceCours>(*Lue.Base);
    TPtr<TFauxServicesEleves> Eleves = Creer<TFauxServicesEleves>(*Lue.Base);
    TPtr<TFauxServicesCommuns> Communs = Creer<TFauxServicesCommuns>(*Lue.Base);
    TPtr<TFauxServiceAuthentifiant> Authentifiants = Creer<TFauxServiceAuthentifiant>(*Lue.Base);
    TPtr<TFauxServicesNotation> Notation = Creer<TFauxServicesNotation>(*Lue.Base);

    // AAvecServices: with the pupils' and the marks' services.
    explicit TLectureFichierPatchs(const QList<uint32_t> &AProgramme = {2017, 0, 2, 10},
                                   bool AAvecServices = true) {
        TBaseViVur &b = *Lue.Base;
        Lue.Base->Information->FVersion = AProgramme;
        Authentifiants->Installer();
        Lue.Net->SetPersonnalisation(TPtr<IPersonnalisationNetBase>(Programme.get()));
        InstallerServiceCours(*Lue.Base, Cours);
        if (AAvecServices) {
            Eleves->Installer();
            Notation->Installer();
        }
        InstallerExtension(
            b, IServiceEtablissementBasePatch::IID,
            TPtr<IInterface>(static_cast<IServiceEtablissementBasePatch *>(Communs.get())));
        InstallerExtension(
            b, IServiceRelationProfMatierePatch::IID,
            TPtr<IInterface>(static_cast<IServiceRelationProfMatierePatch *>(Communs.get())));
        InstallerExtension(
            b, IServiceRelationPeriodeNotationClassePatch::IID,
            TPtr<IInterface>(
                static_cast<IServiceRelationPeriodeNotationClassePatch *>(Communs.get())));
    }
    ~TLectureFichierPatchs() { Lue.Net->SetPersonnalisation({}); }
    TLectureFichierPatchs(const TLectureFichierPatchs &) = delete;
    TLectureFichierPatchs &operator=(const TLectureFichierPatchs &) = delete;

    // Read as a file of AVersion: the list told that version, in conversion mode.
    void CommeVersion(const TypeVersion &AVersion) {
        Programme->Version = AVersion;
        Lue.Net->SetOptions(Lue.Net->Options() | OptionNetBaseSurConversion);
    }
    // The reading's messages as one text.
    QString Lire(const QString &ANom) { return Lue.Lire(ANom); }

    uint32_t Eleve() const {
        for (const uint32_t n : Lue.Base->XiEleve->TousLesNumeros())
            if (Lue.Base->XiEleve->GetExistant(n).Nom.trimmed() == u"Dupont"_s) return n;
        return 0;
    }
    QList<uint32_t> DureesDesCours() const {
        QList<uint32_t> r;
        for (const uint32_t n : Lue.Base->XiCours->TousLesNumeros()) {
            const uint32_t d = Lue.Base->XiCours->GetExistant(n).Duree;
            if (d >= KDureeSimple && d <= KDureeSubstitut) r << d;
        }
        std::sort(r.begin(), r.end());
        return r;
    }
    QStringList LoginsEnClair() const {
        QStringList r;
        for (const uint32_t n : Lue.Base->XiAuthentifiant->TousLesNumeros())
            if (const TypeLoginChiffre &login = Lue.Base->XiAuthentifiant->GetExistant(n).Login;
                !login.FValeurChiffree.isEmpty())
                r << login.ValeurEnClair();
        r.sort();
        return r;
    }
    // The high marks' weightings of the services' periods.
    QList<double> PonderationsHautes() const {
        QList<double> r;
        const TXiRelationPeriodeNotationService &relations =
            *Lue.Base->XiRelationPeriodeNotationService;
        for (const uint32_t n : relations.TousLesNumeros())
            r << relations.GetExistant(n).CoefficientNoteHaute;
        return r;
    }
    qsizetype ClassesDeLEleve() const {
        return Lue.Base->XiRelationRessourceEleve
            ->RelationsDEleveDeGenre(TypeGenreRessource::Classe, Eleve())
            .size();
    }
};

const QString KBlancs = u"Elèves avec des blancs - (%1 corrigées, %2 non corrigées)"_s;
const QString KPonderations =
    u"Pondérations sans valeur ont été corrigées à 1 - (%1 corrigées, %2 non corrigées)"_s;

struct PatchsFichiers : ::testing::Test {
    QTemporaryDir Dossier;
    QString Nom(const char *ANom) const { return Dossier.filePath(QString::fromLatin1(ANom)); }
};

// A file read as of 25.0.1.0: the phantom course, the substitute without resource, the pupil's
// blanks, the one-day membership and the infinite weighting are repaired, each reported under
// "PATCHS CORRECTIFS"; the sound course stays. Saved by a program of 2018.0.0.0, the repaired file
// reads with no patch message at all; read again as of 25.0.1.0, its checks find none of the
// faults.
TEST_F(PatchsFichiers, FichierDe25_0_1_0) {
    EnregistrerBaseFautive(Nom("B.tav"), {2017, 0, 2, 10});
    const TGardeOptionDebug debug(true);
    {
        TLectureFichierPatchs l(KProgramme2018);
        l.CommeVersion(KLue25);
        const QString texte = l.Lire(Nom("B.tav"));
        ASSERT_TRUE(l.Lue.Net->AEtat(EtatNetBaseChargee)) << texte.toStdString();
        EXPECT_TRUE(texte.contains(u"PATCHS CORRECTIFS"_s)) << texte.toStdString();
        ASSERT_EQ(l.Cours->Supprimes.size(), 2) << texte.toStdString();
        for (const QString &ligne :
             {u"Cours fantôme %1 détecté, supprimé"_s.arg(l.Cours->Supprimes[0]),
              u"Cours substitut sans ressource %1 détecté, supprimé"_s.arg(l.Cours->Supprimes[1]),
              KBlancs.arg(1).arg(0), u"Suppression de 1 relations."_s, KPonderations.arg(1).arg(0)})
            EXPECT_TRUE(texte.contains(ligne)) << ligne.toStdString() << "\n"
                                               << texte.toStdString();
        // Only the high marks' weighting was without value, and it is the one set to 1.
        const TCardinalDynArray relations =
            l.Lue.Base->XiRelationPeriodeNotationService->TousLesNumeros();
        ASSERT_EQ(relations.size(), 1);
        EXPECT_EQ(l.Notation->Appels,
                  QStringList{u"ModifierCoefficientNoteHaute %1 1"_s.arg(relations.first())});
        EXPECT_EQ(l.PonderationsHautes(), QList<double>{1});
        EXPECT_EQ(l.DureesDesCours(), QList<uint32_t>{KDureeSimple});
        ASSERT_NE(l.Eleve(), 0u);
        EXPECT_EQ(l.Lue.Base->XiEleve->GetExistant(l.Eleve()).Nom, u"Dupont"_s);
        EXPECT_EQ(l.ClassesDeLEleve(), 1);
        // Patched while read, then saved: written whole, no command appended.
        ASSERT_EQ(TexteErreur(l.Lue.Net->EnregistrerSous(Nom("C.tav"))).toStdString(), "");
        l.Lue.Fichier->Fermer();
        EXPECT_FALSE(OctetsDuFichier(Nom("C.tav")).contains(QByteArray("\x03\x00\x00\x00CMD", 7)));
    }
    {
        TLectureFichierPatchs l(KProgramme2018);
        const QString texte = l.Lire(Nom("C.tav"));
        EXPECT_EQ(l.Programme->VersionListe, (TypeVersion{2018, 0, 0, 0}));
        EXPECT_FALSE(texte.contains(u"PATCHS CORRECTIFS"_s)) << texte.toStdString();
        EXPECT_TRUE(l.Cours->Supprimes.isEmpty());
        EXPECT_TRUE(l.Eleves->Appels.isEmpty()) << l.Eleves->Appels.join(u", "_s).toStdString();
        EXPECT_EQ(l.PonderationsHautes(), QList<double>{1});
    }
    TLectureFichierPatchs l(KProgramme2018);
    l.CommeVersion(KLue25);
    const QString texte = l.Lire(Nom("C.tav"));
    EXPECT_TRUE(l.Cours->Supprimes.isEmpty()) << texte.toStdString();
    EXPECT_TRUE(l.Eleves->Appels.isEmpty()) << l.Eleves->Appels.join(u", "_s).toStdString();
    for (const QString &ligne :
         {u"Cours fantôme"_s, u"Cours substitut"_s, u"Elèves avec des blancs"_s,
          u"Suppression de 1 relations"_s, u"Pondérations sans valeur"_s})
        EXPECT_FALSE(texte.contains(ligne)) << ligne.toStdString();
    EXPECT_TRUE(l.Notation->Appels.isEmpty()) << l.Notation->Appels.join(u", "_s).toStdString();
    EXPECT_EQ(l.DureesDesCours(), QList<uint32_t>{KDureeSimple});
    EXPECT_EQ(l.PonderationsHautes(), QList<double>{1});
}

// The same faults in a file of 2018.0.0.0: only the patches without a window and without the
// conversion option run, so the two course patches find their courses, the logins' check its
// two logins of nobody, the pupil keeps his blanks and both classes, and the service its
// infinite weighting, written and read as it was.
TEST_F(PatchsFichiers, FichierDe2018) {
    EnregistrerBaseFautive(Nom("B.tav"), KProgramme2018);
    const TGardeOptionDebug debug(true);
    TLectureFichierPatchs l(KProgramme2018);
    const QString texte = l.Lire(Nom("B.tav"));
    ASSERT_TRUE(l.Lue.Net->AEtat(EtatNetBaseChargee)) << texte.toStdString();
    EXPECT_EQ(l.Programme->VersionListe, (TypeVersion{2018, 0, 0, 0}));
    // Later than the program's format version: no conversion. The debug option adds the one
    // debug-only patch without a window.
    QStringList choisis;
    for (const TypePatcheur &p : l.Programme->Liste->Patcheurs())
        if (l.Programme->Liste->Selectionne(p, false)) choisis << p.Nom;
    EXPECT_EQ(
        choisis,
        (QStringList{
            u"SupprimerCoursFantomes"_s, u"CorrigerSallesPreciseesPourGroupe"_s,
            u"RenumeroterCoursEtRelations"_s, u"CorrigerModeRepartitionCoursSimples"_s,
            u"SupprimerCoursSubstitutsSansRessource"_s,
            u"VerifierLesReferencementsDesAuthentifiants"_s, u"NettoyerReponsesActualites"_s,
            u"VerifierProfesseurDeService"_s, u"VerifierAuthentifiantsDesResponsables"_s,
            u"CorrigerGenresConnexionAuthentifiants"_s, u"CorrigerLibelleSousItemBO2011_82"_s}));
    EXPECT_EQ(l.Cours->Supprimes.size(), 2) << texte.toStdString();
    EXPECT_EQ(l.Authentifiants->Supprimes.size(), 2) << texte.toStdString();
    EXPECT_EQ(l.DureesDesCours(), QList<uint32_t>{KDureeSimple});
    EXPECT_FALSE(texte.contains(u"Elèves avec des blancs"_s)) << texte.toStdString();
    EXPECT_TRUE(l.Eleves->Appels.isEmpty());
    EXPECT_EQ(l.Lue.Base->XiEleve->GetExistant(l.Eleve()).Nom, u"  Dupont"_s);
    EXPECT_EQ(l.ClassesDeLEleve(), 2);
    EXPECT_FALSE(texte.contains(u"Pondérations sans valeur"_s)) << texte.toStdString();
    EXPECT_TRUE(l.Notation->Appels.isEmpty());
    EXPECT_EQ(l.PonderationsHautes(), QList<double>{KInfini});
}

// The logins read from the file are checked at every reading: the two of nobody are deleted
// through the login service, reported by the check, and the pupil keeps the two that name him.
// Saved and read again, the file has nothing left for the check.
TEST_F(PatchsFichiers, LoginsDePersonneSupprimes38) {
    EnregistrerBaseFautive(Nom("B.tav"), KProgramme2018);
    QStringList restants;
    {
        TLectureFichierPatchs l(KProgramme2018);
        const QString texte = l.Lire(Nom("B.tav"));
        ASSERT_TRUE(l.Lue.Net->AEtat(EtatNetBaseChargee)) << texte.toStdString();
        EXPECT_EQ(texte.count(u"Article n'est pas référencé"_s), 2) << texte.toStdString();
        EXPECT_EQ(l.Authentifiants->Supprimes.size(), 2);
        const TXiAuthentifiant &logins = *l.Lue.Base->XiAuthentifiant;
        restants = l.LoginsEnClair();
        EXPECT_FALSE(restants.contains(u"orphelin"_s)) << restants.join(u", "_s).toStdString();
        EXPECT_FALSE(restants.contains(u"eleves"_s)) << restants.join(u", "_s).toStdString();
        ASSERT_NE(l.Eleve(), 0u);
        const TypeEleve &e = l.Lue.Base->XiEleve->GetExistant(l.Eleve());
        EXPECT_EQ(logins.GetExistant(e.NumeroAuthentifiant).Login.ValeurEnClair(), u"dupont"_s);
        EXPECT_EQ(logins.GetExistant(e.NumeroAuthentifiantENT).Login.ValeurEnClair(),
                  u"dupont-ent"_s);
        ASSERT_EQ(TexteErreur(l.Lue.Net->EnregistrerSous(Nom("C.tav"))).toStdString(), "");
        l.Lue.Fichier->Fermer();
    }
    TLectureFichierPatchs l(KProgramme2018);
    const QString texte = l.Lire(Nom("C.tav"));
    EXPECT_FALSE(texte.contains(u"Article n'est pas référencé"_s)) << texte.toStdString();
    EXPECT_TRUE(l.Authentifiants->Supprimes.isEmpty());
    EXPECT_EQ(l.LoginsEnClair(), restants);
}

// A counted patch's line as read from a file, for the pupil's blanks and for the weighting:
// its one row corrected, failed through the service, or not corrected for want of the
// service; the reading finishes each time.
TEST_F(PatchsFichiers, BilanDUnPatchCompte) {
    EnregistrerBaseFautive(Nom("B.tav"), {2017, 0, 2, 10});
    const TGardeOptionDebug debug(true);
    struct TCas {
        const char *Nom;
        bool Service, Leve;
        int Corrigees;
    };
    const TCas cas[] = {{"corrigée", true, false, 1},
                        {"échec", true, true, 0},
                        {"service absent", false, false, 0}};
    for (const TCas &c : cas) {
        TLectureFichierPatchs l({2017, 0, 2, 10}, c.Service);
        l.CommeVersion(KLue25);
        l.Eleves->LeverTout = l.Notation->LeverTout = c.Leve;
        const QString texte = l.Lire(Nom("B.tav"));
        EXPECT_TRUE(l.Lue.Net->AEtat(EtatNetBaseChargee)) << c.Nom;
        for (const QString &bilan : {KBlancs, KPonderations}) {
            const QString ligne = bilan.arg(c.Corrigees).arg(1 - c.Corrigees);
            EXPECT_TRUE(texte.contains(ligne)) << c.Nom << ": " << ligne.toStdString() << "\n"
                                               << texte.toStdString();
        }
        EXPECT_EQ(l.PonderationsHautes(), QList<double>{c.Corrigees ? 1 : KInfini}) << c.Nom;
    }
}

// An unguarded patch that raises while a real file is read refuses the base with a message
// naming it: the base is not loaded, the file is unchanged and a save over it is refused.
TEST_F(PatchsFichiers, PatchsNonGardesRefusentLeFichier) {
    EnregistrerBaseFautive(Nom("B.tav"), {2017, 0, 2, 10});
    const QByteArray avant = OctetsDuFichier(Nom("B.tav"));
    struct TCas {
        const char *Patch;
        std::function<void(TLectureFichierPatchs &)> Panne;
    };
    const TCas cas[] = {
        // A course patch.
        {"MettreAJourAnnulationsPourFairePlace",
         [](TLectureFichierPatchs &l) { l.Cours->LeverFairePlace = true; }},
        // Subject and establishment patches.
        {"ActiverMAJElevesImportSiecle",
         [](TLectureFichierPatchs &l) { l.Communs->Leve = u"ModifierParametresImportSiecle"_s; }},
        {"InitialiserMatierePrincipale",
         [](TLectureFichierPatchs &l) { l.Communs->Leve = u"InitialiserMatierePrincipale"_s; }},
    };
    for (const TCas &c : cas) {
        TLectureFichierPatchs l;
        l.CommeVersion(KLue25);
        c.Panne(l);
        try {
            l.Lire(Nom("B.tav"));
            ADD_FAILURE() << c.Patch << ": read";
        } catch (const EExceptionAbandonLecture &x) {
            EXPECT_EQ(x.Message(), u"Patch %1 : panne"_s.arg(QLatin1StringView(c.Patch)));
            EXPECT_EQ(x.Titre(), u"Erreur lecture base"_s);
        }
        EXPECT_FALSE(l.Lue.Net->AEtat(EtatNetBaseChargee)) << c.Patch;
        EXPECT_THROW(l.Lue.Net->Enregistrer(), EExceptionControlePreEcriture) << c.Patch;
        EXPECT_EQ(OctetsDuFichier(Nom("B.tav")), avant) << c.Patch;
    }
}

} // namespace
