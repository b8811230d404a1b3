/*
 * Carries one base file through a whole treatment: open, prepare, execute, measure, save, close.
 * ExecuterTraitement opens the base and sees to its closing, while ExecuterSurBaseOuverte sees to
 * the statistics line and the save once the clock has started; both clean up and then rethrow when
 * an exception passes. Derived classes supply PreparerBase and Executer and work on FBase, which
 * is set by OuvrirBase and cleared by FermerBase. Prepare must come before the first base, because
 * it starts the list of statistics lines that EcrireStatistiques later writes out.
 */
#include "calc/lots/TraitementBase.h"

#include "calc/analyse/SelectionDomaine.h"
#include "calc/contrats/MoteurStatistiquesGlobales.h"
#include "calc/contrats/UtilisateurConnecteBase.h"
#include "calc/lots/MoteurStatistiquesGlobalesVuz.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/taches/TachesAutoDizudo.h"

#include "data/net/InterfacesFichierNet.h"
#include "data/net/ListeNetBases.h"
#include "data/net/NetBase.h"
#include "data/publication/PublisherBaseXi.h"
#include "data/verification/ErreursVerification.h"

#include "core/diagnostics/Logger.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/systeme/CompteurTicks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

using namespace Qt::StringLiterals;

TAV_RESSOURCE(TraitementBase, RS_RepertoireSortie,
              "Impossible de créer le répertoire de sortie (%1)")
TAV_RESSOURCE(TraitementBase, RS_EcritureFichier, "Impossible d'écrire le fichier %1")
TAV_RESSOURCE(TraitementBase, RS_ListeBasesAbsente, "La liste des bases ouvertes est absente")
TAV_RESSOURCE(TraitementBase, RS_PasBaseEcole, "Le fichier ne contient pas une base d'école")

namespace {

// The 18 columns follow the order in which EcrireLigneStatistiques adds its values; a column added
// or moved here must be changed there too. Each ends with a semicolon, the last one included.
const QString KEntete =
    u"Nom;Durée;Posés;Verrouillés;A poser;Echecs;Echecs simples;Echecs complexes;"
    u"Trous professeur;Trous classe;Cours isolés professeur;Cours isolés classe;"
    u"Demi jour quinzaine;trous 1/2h;trous 1h;trous Nh;profs 1/2J;profs +1J;"_s;

// The connected user the reading, writing and closing are given; none without a manager.
void UtilisateurConnecte(bool &AAvec, uint32_t &ANumero) {
    TPtr<IUtilisateurConnecteBase> u;
    AAvec = false;
    ANumero = 0;
    if (TryGetExtension(u) && u) {
        AAvec = u->AvecUtilisateurConnecte();
        ANumero = u->NumeroUtilisateurConnecte();
    }
}

QString MessageException(const std::exception &AErreur) {
    if (const auto *e = dynamic_cast<const Exception *>(&AErreur)) return e->Message();
    return QString::fromUtf8(AErreur.what());
}

QString ClasseException(const std::exception &AErreur) {
    if (const auto *e = dynamic_cast<const Exception *>(&AErreur)) return e->ClassName();
    return u"std::exception"_s;
}

} // namespace

bool EstCoursComplexe(const TBaseViVur &ABase, uint32_t ACours, TypeDomaine ADomaine) {
    const TXiRelationCoursRessource &r = *ABase.XiRelationCoursRessource;
    if (r.NombreRessourcesDuCours(ACours, TypeGenreRessource::Professeur, ADomaine, true) >= 2)
        return true;
    // One class and one class part make 2 and so a complex course; a single class with a single
    // teacher does not.
    return r.NombreRessourcesDuCours(ACours, TypeGenreRessource::Classe, ADomaine, true) +
               r.NombreRessourcesDuCours(ACours, TypeGenreRessource::PartieDivision, ADomaine,
                                         true) >
           1;
}

TypeDomaine DomaineCalculBase(TBaseViVur &ABase) {
    const TypeDomaine d = TSelectionDomaine::DeBase(ABase).DomaineDesPeriodes();
    return d.EstVide() ? ABase.RequetesDomaines->DomaineAnnee() : d;
}

bool CreerRepertoireSortie(const QString &ARepertoire) {
    if (QFileInfo(ARepertoire).isDir()) return false;
    // One level only: a parent that is missing is the user's mistake, not ours to make.
    if (ARepertoire.isEmpty() || !QDir().mkdir(ARepertoire))
        throw Exception(
            ChargerChaineRessourceTraduite(TraitementBase_RS_RepertoireSortie).arg(ARepertoire));
    return true;
}

void EcrireFichierLignes(const QString &AChemin, const QStringList &ALignes, bool AMarqueOrdre) {
    QByteArray octets;
    if (AMarqueOrdre) octets = QByteArray("\xEF\xBB\xBF");
    for (const QString &l : ALignes) octets += l.toUtf8() + "\r\n";
    QFile f(AChemin);
    // Replaces an existing file. The whole text goes out in one write, and a short count raises
    // just as a failed opening does.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(octets) != octets.size())
        throw Exception(
            ChargerChaineRessourceTraduite(TraitementBase_RS_EcritureFichier).arg(AChemin));
}

TTraitementBase::TTraitementBase(TLogger *AMessageLog, TLogger *AErrorLog)
    : FMessageLog(AMessageLog), FErrorLog(AErrorLog) {}

TTraitementBase::~TTraitementBase() = default;

void TTraitementBase::Prepare() {
    // A second call drops the lines gathered so far, so a run's statistics must be written before
    // the next Prepare.
    FStatsCSV.clear();
    FStatsCSV.append(KEntete);
    CreerRepertoireSortie(FRepertoireSortie);
}

void TTraitementBase::PreparerAvecSortie(const QString &ARepertoireSortie, bool ASauverBase) {
    // The qualified name is needed: derived Prepare methods call this one, and a virtual call
    // would come back here without end.
    TTraitementBase::Prepare();
    FRepertoireSortie = ARepertoireSortie;
    FSauverBase = ASauverBase;
}

void TTraitementBase::EcrireStatistiques(bool AEcrire, const QString &ANomFichier,
                                         bool AMarqueOrdre) const {
    if (IsActif() && AEcrire)
        EcrireFichierLignes(FRepertoireSortie + ANomFichier, FStatsCSV, AMarqueOrdre);
}

bool TTraitementBase::ExecuterTraitement(const QString &ANomFichier) {
    bool resultat = false;
    TTachesAutoDizudo *taches = nullptr;
    // Resumes the tasks before closing, since the task object was obtained from the base and must
    // not be used once the base is closed.
    const auto fermer = [&] {
        if (taches) taches->Suspendre(false);
        FermerBase();
    };
    try {
        if (OuvrirBase(FRepertoireSource + ANomFichier)) {
            taches = FBase->Get<TTachesAutoDizudo>(true);
            if (taches) taches->Suspendre(true);
            resultat = ExecuterSurBaseOuverte(ANomFichier);
        }
    } catch (...) {
        fermer();
        throw;
    }
    // Also reached when OuvrirBase answered false, because a failed opening may already have
    // created the net base.
    fermer();
    return resultat;
}

bool TTraitementBase::ExecuterSurBaseOuverte(const QString &ANomFichier) {
    TBaseViVur &base = *FBase;
    base.Publisher().InhiberAffichage();
    const QString nom = QFileInfo(ANomFichier).fileName();
    bool resultat = false;
    // Stays false while PreparerBase runs: if that raises, there is no start tick, so no line is
    // written and nothing is saved.
    bool chronometre = false;
    // Always, also when the treatment raises: the statistics of what it did, then the save.
    const auto apres = [&] {
        if (chronometre) {
            if (FControleurTraitementBase) FControleurTraitementBase->SignalerExecution(false);
            // Ticks wrap on 32 bits; the difference taken on 32 bits stays right across it.
            const uint32_t ecart = CompteurTicks() - FTempsInitial;
            // Rounds to the nearest second, with exact halves going to the even one by default:
            // 2500 ms gives 2 and 3500 ms gives 4. The statistics line contains this value, so it
            // is computed first.
            FDureeTest = uint32_t(std::nearbyint(double(ecart) / 1000.0));
            EcrireLigneStatistiques(nom);
            EnregistrerBase(ANomFichier);
        }
        base.Publisher().DesinhiberAffichage();
    };
    try {
        PreparerBase();
        FTempsInitial = CompteurTicks();
        // Set before the controller is told of the start, so that it is told of the end even if
        // that call raises.
        chronometre = true;
        if (FControleurTraitementBase) FControleurTraitementBase->SignalerExecution(true);
        resultat = Executer(ANomFichier);
    } catch (...) {
        apres();
        throw;
    }
    apres();
    return resultat;
}

bool TTraitementBase::OuvrirBase(const QString &AChemin) {
    FMessageLog->adln(u"Ouvrir Base "_s + AChemin);
    FLectureIncomplete = false;
    try {
        TListeNetBases::SetNumeroBaseCourante(0);
        IListeNetBases *liste = TListeNetBases::Liste();
        if (!liste)
            throw Exception(ChargerChaineRessourceTraduite(TraitementBase_RS_ListeBasesAbsente));
        liste->CreerNetBase(0);
        FNetBase = liste->GetNetBaseParNumero(0);
        bool avecUtilisateur = false;
        uint32_t numero = 0;
        UtilisateurConnecte(avecUtilisateur, numero);
        const TPtr<IErreur> erreur = FNetBase->LireBase(
            AChemin, avecUtilisateur, numero, PKV_TAV, {}, nullptr, nullptr, {GOF_LectureEcriture});
        // A reported error does not stop the treatment: the base read so far is still worked on,
        // but the flag keeps it from being saved.
        if (erreur) {
            FErrorLog->adln(u"Erreur à l'ouvertue : "_s + TexteErreur(erreur));
            FLectureIncomplete = true;
        }
        FBase = dynamic_cast<TBaseViVur *>(liste->GetBaseXiParNumero(0));
        // Caught just below, so a file of another kind is logged and skipped, not raised to the
        // caller.
        if (!FBase) throw Exception(ChargerChaineRessourceTraduite(TraitementBase_RS_PasBaseEcole));
        CompleterBaseLue(AChemin);
        return true;
    } catch (const std::exception &e) {
        // Grave exceptions go up to the caller. The others become a log entry and false; FNetBase
        // keeps its value so that FermerBase can still close it.
        if (EstExceptionGrave(e)) throw;
        FErrorLog->adln(ClasseException(e) + u" : "_s + MessageException(e));
        FBase = nullptr;
        return false;
    }
}

void TTraitementBase::CompleterBaseLue(const QString &AChemin) {
    TBaseViVur &base = *FBase;
    // Neither the courses' period indicators nor their extraction are in the file.
    base.RecalculerIndicateursCours();
    // Looked up by the full path, the same key under which EnregistrerBase keeps the extraction of
    // a saved base, so a later treatment reading that folder finds it.
    FExtractions->Appliquer(AChemin, base);
    TPtr<IMoteurStatistiquesGlobales> moteur;
    if (!base.TryGetExtension(moteur) || !moteur) TMoteurStatistiquesGlobalesVuz::Installer(base);
}

void TTraitementBase::EnregistrerBase(const QString &ANomFichier) {
    FMessageLog->adln(u"Enregister Base "_s + FRepertoireSortie + ANomFichier);
    // A base read only in part is never written: the save would drop what was not read.
    if (FLectureIncomplete) {
        FMessageLog->adln(u"Base non enregistrée : sa lecture a signalé des erreurs"_s);
        return;
    }
    if (!FSauverBase || !FNetBase) return;
    TPtr<IErreur> erreur;
    // The folders are compared as text: two spellings of one folder count as different and lead to
    // EnregistrerSous.
    if (FRepertoireSource != FRepertoireSortie)
        erreur = FNetBase->EnregistrerSous(FRepertoireSortie + ANomFichier);
    else
        erreur = FNetBase->Enregistrer();
    // The extraction is kept only after a save without error, since it must describe the file now
    // on disk.
    if (erreur)
        FErrorLog->adln(u"Erreur à l'enregistrement : "_s + TexteErreur(erreur));
    else if (FBase)
        FExtractions->Retenir(FRepertoireSortie + ANomFichier, *FBase);
}

void TTraitementBase::FermerBase() {
    FMessageLog->adln(u"Fermer Base"_s);
    // Cleared before the net base closes, so that no pointer to a closed base remains.
    FBase = nullptr;
    if (FNetBase) {
        FNetBase->Fermer(false);
        FNetBase = nullptr;
    }
    if (IListeNetBases *liste = TListeNetBases::Liste())
        liste->SupprimerNetBase(TListeNetBases::NumeroBaseCourante());
}

void TTraitementBase::EcrireLigneStatistiques(const QString &ANom) {
    TBaseViVur &base = *FBase;
    const TypeDomaine domaine = DomaineCalculBase(base);
    uint32_t poses = 0, verrouilles = 0, aPoser = 0, echecs = 0, simples = 0, complexes = 0;
    for (const uint32_t n : base.XiCours->TousLesNumeros()) {
        // Child courses are left out, so a parent and its children count as one course.
        const TypeCours *c = base.XiCours->Get(n);
        if (!c || c->StatutCours != EnseignementNormal || c->Parente == TypeParenteCours::CoursFils)
            continue;
        switch (c->Etat) {
        case Pose: ++poses; break;
        case Impose: ++verrouilles; break;
        case APoser: ++aPoser; break;
        case EnEchec:
            ++echecs;
            // Every failure is either simple or complex, so these two columns add up to the
            // failures column.
            ++(EstCoursComplexe(base, n, domaine) ? complexes : simples);
            break;
        default: break;
        }
    }
    QString ligne;
    const auto ajouter = [&](const QString &AValeur) { ligne += AValeur + u';'; };
    ajouter(ANom);
    for (uint32_t v : {FDureeTest, poses, verrouilles, aPoser, echecs, simples, complexes})
        ajouter(QString::number(v));
    TPtr<IMoteurStatistiquesGlobales> moteur;
    if (base.TryGetExtension(moteur) && moteur) {
        const auto totaux = moteur->RecalculerStatsGlobales(domaine);
        // By the header's columns, index 0 holds the teachers' totals and index 2 the classes'.
        const TypeTotauxStatistiques &p = totaux[0], &k = totaux[2];
        for (int64_t v :
             {p.TrousGlobal, k.TrousGlobal, p.CoursIsoles, k.CoursIsoles, p.DemiJoursQuinzaine,
              p.TrousDemiHeure, p.Trous1h, p.TrousNh, p.Profs1DemiJour})
            ajouter(QString::number(v));
        // The three counters above one half-day share one column: 4, 2 and 1 teachers give 7.
        ajouter(QString::number(int32_t(uint32_t(p.Profs2DemiJour) + uint32_t(p.Profs3DemiJour) +
                                        uint32_t(p.ProfsNDemiJour))));
    } else {
        // Nine totals and the sum are missing, so ten empty cells keep the line as long as the
        // header.
        for (int i = 0; i < 10; ++i) ajouter(QString());
        if (!*FMoteurAbsentSignale) {
            FMessageLog->adln(
                u"Pas de moteur de statistiques : les colonnes des trous et des demi-journées "
                u"restent vides"_s);
            *FMoteurAbsentSignale = true;
        }
    }
    FStatsCSV.append(ligne);
}
