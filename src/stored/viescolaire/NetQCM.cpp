/*
 * Reads questionnaires stored in the old or current layout and installs those shipped as files in
 * publisher folders. Instancier chooses the layout from the base version and declares the
 * installer for the same table. CreerArticlesInitiaux then walks the publisher folders,
 * InstallerEditeur deletes the questionnaires whose file is no longer listed, and InstallerFichier
 * imports each listed file that is not already in place. Refused names and failed imports are
 * added as errors, and the walk goes on.
 */
#include "stored/viescolaire/NetQCM.h"

#include "stored/contrats/ImportQuestionnaire.h"
#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"
#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"
#include "core/systeme/DossiersXdg.h"
#include "core/systeme/Path.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <utility>

// Format fills the %s in order, one for _S and two for _SS. RS_EditeurNonInstalle_SS takes the
// publisher's name first and the error text second, so a translation has to keep that order.
TAV_RESSOURCE(NetQCM, RS_ProprietaireQuestionnaire, "ProprietaireQuestionnaire")
TAV_RESSOURCE(NetQCM, RS_ServiceAbsent_S, "Service %s absent")
TAV_RESSOURCE(NetQCM, RS_DossierIgnore_S, "Dossier de questionnaires ignoré : %s")
TAV_RESSOURCE(NetQCM, RS_FichierIgnore_S, "Fichier de questionnaire ignoré : %s")
TAV_RESSOURCE(NetQCM, RS_NonInstalle_S, "Questionnaire non installé : %s")
TAV_RESSOURCE(NetQCM, RS_EditeurNonInstalle_SS, "Questionnaires de l'éditeur %s non installés : %s")

namespace {

// ANom joined to ADossier, and the entry it names when that entry lies inside ARacine once
// every link is resolved; empty otherwise (a name that could lead elsewhere, a link out of
// the folder, an entry gone meanwhile).
QString EntreeInterieure(const QString &ARacine, const QString &ADossier, const QString &ANom) {
    QString chemin;
    // A name refused by CombinerNomExterne becomes an empty result, so callers have a single test
    // for every refusal.
    try {
        chemin = TPath::CombinerNomExterne(ADossier, ANom);
    } catch (const EArgumentException &) {
        return {};
    }
    // canonicalFilePath follows links and gives an empty string for an entry that does not exist.
    // ARacine has to be canonical as well, or the prefix test below could refuse entries that do
    // lie inside.
    const QString reel = QFileInfo(chemin).canonicalFilePath();
    // The added slash keeps siblings out: under the root /d/QCM, /d/QCM/x.xml passes but
    // /d/QCM2/x.xml does not, although it begins with the same characters.
    if (reel.isEmpty() || !reel.startsWith(ARacine + u'/')) return {};
    return chemin;
}

} // namespace

// The closing flag separates the required external file (true) from the optional subject and level
// (false). The conversion from the old layout reads its references through this table too.
const TReferenceVuz<TypeQCM, TypeNetQCM> TDescriptionNetQCM::References[3] = {
    {&TypeQCM::NumeroFichierExterne, &TypeNetQCM::IdentFichierExterne,
     TableVuz<&TBaseViVur::XiFichierExterne>, true},
    {&TypeQCM::NumeroMatiere, &TypeNetQCM::IdentMatiere, TableVuz<&TBaseViVur::XiMatiere>, false},
    {&TypeQCM::NumeroNiveau, &TypeNetQCM::IdentNiveau, TableVuz<&TBaseViVur::XiNiveau>, false}};

// Each entry takes the genre from the in-memory article and uses it to find the table its number
// belongs to, so the genre has to be set before the number is resolved.
const TReferenceGenreVuz<TypeQCM, TypeNetQCM> TDescriptionNetQCM::Genres[2] = {
    {&TypeQCM::NumeroAuteur, &TypeNetQCM::IdentAuteur, &GenreDeVuz<TypeQCM, &TypeQCM::GenreAuteur>,
     &TableDeGenreVuz<TypeGenreProprietaireQuestionnaire>,
     TEnsembleGenresVuz::Premiers(GPQ_Editeur + 1), &NetQCM_RS_ProprietaireQuestionnaire, true,
     false, false},
    {&TypeQCM::NumeroProprietaire, &TypeNetQCM::IdentProprietaire,
     &GenreDeVuz<TypeQCM, &TypeQCM::GenreProprietaire>,
     &TableDeGenreVuz<TypeGenreProprietaireQuestionnaire>,
     TEnsembleGenresVuz::Premiers(GPQ_Editeur + 1), &NetQCM_RS_ProprietaireQuestionnaire, true,
     false, false}};

void TNetQCMAvant26_0_0::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                            const TypeNetQCMAvant26_0_0 &ANet, TypeQCM &AArticle,
                                            uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.Libelle = ANet.Libelle;
    AArticle.DateDeCreation = ANet.DateDeCreation;
    AArticle.GenreAuteur = ANet.GenreAuteur;
    AArticle.GenreProprietaire = ANet.GenreProprietaire;
    // The old flag has two states, so a converted questionnaire ends up as DQCM_Prive or
    // DQCM_Etablissement and nothing else.
    AArticle.Diffusion = ANet.StatutPrive ? DQCM_Prive : DQCM_Etablissement;
    AArticle.StatutPayant = ANet.StatutPayant;
    // The set is emptied first because the loop below only adds: a setting already in AArticle
    // would otherwise survive a false flag.
    AArticle.Parametres.Vider();
    const std::pair<bool, TypeParametreQCM> parametres[] = {
        {ANet.AutoriserLaNavigation, PQCM_AutoriserLaNavigation},
        {ANet.MelangerLesQuestions, PQCM_MelangerLesQuestions},
        {ANet.MelangerLesReponses, PQCM_MelangerLesReponses},
        {ANet.RessentiRepondant, PQCM_RessentiRepondant},
        {ANet.AccepterLesReponsesIncompletes, PQCM_AccepterLesReponsesIncompletes},
        {ANet.TolererDesReponsesFausses, PQCM_TolererDesReponsesFausses}};
    for (const auto &[actif, parametre] : parametres)
        if (actif) AArticle.Parametres.Inclure(parametre);
    AArticle.ModeCorrection = ANet.ModeCorrection;
    AArticle.DureeMaxQCM = ANet.DureeMaxQCM;
    AArticle.NombreQuestionsSoumises = ANet.NombreQuestionsSoumises;
    AArticle.NombreQuestionsTotal = ANet.NombreQuestionsTotal;
    AArticle.Solutions = ANet.Solutions;
    // The references as the current layout reads them: the layouts share their fields.
    TypeNetQCM references{};
    // Only the five identifiers named by the two reference tables are filled in; the rest of this
    // temporary stays zero or empty.
    references.IdentFichierExterne = ANet.IdentFichierExterne;
    references.IdentAuteur = ANet.IdentAuteur;
    references.IdentProprietaire = ANet.IdentProprietaire;
    references.IdentMatiere = ANet.IdentMatiere;
    references.IdentNiveau = ANet.IdentNiveau;
    LireReferencesVuz(*this, AErreurs, references, AArticle, TDescriptionNetQCM::References);
    // This relies on GenreAuteur and GenreProprietaire having been copied into AArticle above,
    // since the genre table reads them there.
    LireReferencesGenreVuz(*this, AErreurs, references, AArticle, TDescriptionNetQCM::Genres);
}

TNetXi *TInstanciateurQCM::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    // A base at version 25 gets the old layout, one at 26 the current one.
    TNetXi *net = ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(), {{{26}, ClasseNetXi<TNetQCMAvant26_0_0>()}},
                     ClasseNetXi<TNetQCM>()),
        TXiQCM::ClassType(), QStringLiteral("QCM"), TypeVersion{24, 0, 0}, ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiQCM::ClassType(),
        Creer<TGestionnaireArticlesInitiauxQCM>(ABase.BaseXi(), QStringLiteral("QCM")));
    return net;
}

QString TGestionnaireArticlesInitiauxQCM::DossierQuestionnaires() {
    return DossierDonneesMachine() + u'/' + NomDossierFamille + QStringLiteral("/QCM");
}

void TGestionnaireArticlesInitiauxQCM::CreerArticlesInitiaux(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    // InstallerEditeur and InstallerFichier dereference the base and these tables without testing
    // them, so this check has to come first.
    if (AVerificationSeule || !b || !b->XiQCM || !b->XiQCMEditeur || !b->XiFichierExterne) return;
    const QString dossier = DossierQuestionnaires();
    const QString racine = QFileInfo(dossier).canonicalFilePath();
    // A missing folder ends the pass without an error and before any deletion, so questionnaires
    // already installed stay.
    if (racine.isEmpty() || !QFileInfo(racine).isDir()) return;
    // Hidden entries too: a name beginning with a dot (a ".." part) is listed, and refused.
    const QStringList editeurs =
        QDir(dossier).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    if (editeurs.isEmpty()) return;
    // The service is asked for only once there is a publisher to install, so its absence is not
    // reported when the folder is empty.
    TPtr<IImportQuestionnaire> import;
    if (!b->TryGetExtension(import)) {
        AjouterErreur(Format(ChargerChaineRessourceTraduite(NetQCM_RS_ServiceAbsent_S),
                             QStringLiteral("IImportQuestionnaire")));
        return;
    }
    for (const QString &nom : editeurs) {
        if (EntreeInterieure(racine, dossier, nom).isEmpty()) {
            AjouterErreur(Format(ChargerChaineRessourceTraduite(NetQCM_RS_DossierIgnore_S), nom));
            continue;
        }
        // A refused publisher or deletion ends that publisher's pass only: the others are
        // installed.
        try {
            // The canonical root is handed on, which the prefix test made on each file needs.
            InstallerEditeur(*import, racine, nom);
        } catch (const std::exception &e) {
            AjouterErreur(Format(ChargerChaineRessourceTraduite(NetQCM_RS_EditeurNonInstalle_SS),
                                 nom, MessageExceptionVerification(e)));
        }
    }
}

void TGestionnaireArticlesInitiauxQCM::InstallerEditeur(IImportQuestionnaire &AImport,
                                                        const QString &ARacine,
                                                        const QString &ANom) {
    TBaseViVur &b = *BaseViVur();
    TXiQCM &qcms = *b.XiQCM;
    // 0 means that no publisher has this name yet; it is then created, and the new number is used
    // for the rest of the pass.
    uint32_t editeur = b.XiQCMEditeur->NumeroEditeurDeNom(ANom);
    // The publisher service's creation (IServiceQCMEditeur.Creer).
    if (!editeur) editeur = b.XiQCMEditeur->Creer(TypeQCMEditeur{0, ANom});
    const QString dossierEditeur = TPath::CombinerNomExterne(ARacine, ANom);
    // Each pass compares its own publisher's questionnaires with its own files: a
    // questionnaire is never deleted for a file that lies in another publisher's folder.
    QStringList fichiers;
    for (const QString &f :
         QDir(dossierEditeur)
             .entryList({QStringLiteral("*.xml")}, QDir::Files | QDir::Hidden, QDir::Name)) {
        // A refused file is also missing from the list compared below, so a questionnaire
        // installed earlier under that name is deleted.
        if (EntreeInterieure(ARacine, dossierEditeur, f).isEmpty())
            AjouterErreur(
                Format(ChargerChaineRessourceTraduite(NetQCM_RS_FichierIgnore_S), ANom + u'/' + f));
        else
            fichiers.append(f);
    }
    const QSet<QString> listes(fichiers.cbegin(), fichiers.cend());
    TCardinalDynArray retires;
    // With a.xml and b.xml installed and b.xml and c.xml in the folder, a.xml is retired here,
    // then b.xml is checked and c.xml imported. Numbers are gathered first and deleted in one
    // call, so nothing is removed while the list is being walked.
    for (const uint32_t q : qcms.QCMsDuProprietaire(editeur, GPQ_Editeur))
        if (!listes.contains(qcms.NomFichierQCM(q))) retires.append(q);
    if (!retires.isEmpty()) AImport.Supprimer(retires);
    for (const QString &f : fichiers) InstallerFichier(AImport, dossierEditeur, f, editeur);
}

void TGestionnaireArticlesInitiauxQCM::InstallerFichier(IImportQuestionnaire &AImport,
                                                        const QString &ADossierEditeur,
                                                        const QString &ANom, uint32_t AEditeur) {
    TBaseViVur &b = *BaseViVur();
    const QString chemin = TPath::CombinerNomExterne(ADossierEditeur, ANom);
    const auto nonInstalle = [&](const QString &ADetail) {
        AjouterErreur(
            Format(ChargerChaineRessourceTraduite(NetQCM_RS_NonInstalle_S),
                   ADetail.isEmpty() ? chemin : chemin + QStringLiteral(" : ") + ADetail));
    };
    // Exceptions are caught per file, so the caller's loop goes on to the next one.
    try {
        const uint32_t q = b.XiQCM->NumeroQCMDeFichier(GPQ_Editeur, AEditeur, ANom);
        if (q) {
            const TypeQCM *qcm = b.XiQCM->Get(q);
            // A questionnaire whose document is still valid is left as it is, which makes repeated
            // passes cheap.
            if (!qcm || b.XiFichierExterne->FichierPhysiqueValide(qcm->NumeroFichierExterne))
                return;
            // The old questionnaire goes before the import, so that the same file name is not
            // installed twice for this publisher.
            AImport.Supprimer({q});
        }
        // A false result is reported with the path alone, an exception with the path and its
        // message.
        if (!AImport.Importer(chemin, GPQ_Editeur, AEditeur, AEditeur, ANom)) nonInstalle({});
    } catch (const std::exception &e) {
        nonInstalle(MessageExceptionVerification(e));
    }
}
