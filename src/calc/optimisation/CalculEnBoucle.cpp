/*
 * Runs a series of timetable calculations, one per combination of nine criterion values, and
 * records the measurements of each in a results file. Executer sets the old file aside, fills the
 * header and writes a file without records; Boucler then recurses one level per criterion, and
 * Calculer runs at the innermost point. The levels share FCriteres: each leaves its current value
 * there, where Calculer reads it to set the options and Mesurer to fill the record. Each
 * calculation works inside a transaction that is abandoned, so measuring has to happen before
 * Calculer returns.
 */
#include "calc/optimisation/CalculEnBoucle.h"

#include "calc/analyse/SelectionDomaine.h"
#include "calc/analyse/TransactionAbandonnee.h"
#include "calc/contrats/AccesServices.h"
#include "calc/contrats/CalculCoursExtraits.h"
#include "calc/contrats/ServiceParametresCalculateur.h"
#include "calc/optimisation/MoteurStatistiques.h"

#include "core/conteneurs/Version.h"
#include "core/socle/ChaineRessource.h"
#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesDomaines.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

TAV_RESSOURCE(CalculEnBoucle, RS_SansCalcul, "La base n'a pas de calcul automatique.")
TAV_RESSOURCE(CalculEnBoucle, RS_Ecriture, "Écriture du fichier %1 impossible.")

namespace {

using G = TypeGenreRessource;

// The clock starts at the first call, so a single reading means nothing by itself; only the
// difference between two readings does.
int64_t MaintenantMs() {
    static QElapsedTimer horloge = [] {
        QElapsedTimer h;
        h.start();
        return h;
    }();
    return horloge.elapsed();
}

// Two teachers or more, or more than one class and class part together, on ADomaine.
bool CoursComplexe(const TBaseViVur &ABase, uint32_t ACours, TypeDomaine ADomaine) {
    const TXiRelationCoursRessource &r = *ABase.XiRelationCoursRessource;
    // A class and a class part count together: one of each makes 2 and the course is complex,
    // while one teacher with one class is simple.
    return r.NombreRessourcesDuCours(ACours, G::Professeur, ADomaine, true) >= 2 ||
           r.NombreRessourcesDuCours(ACours, G::Classe, ADomaine, true) +
                   r.NombreRessourcesDuCours(ACours, G::PartieDivision, ADomaine, true) >
               1;
}

} // namespace

int64_t TempsRestant(int64_t AEcoule, int32_t ACalcules, int32_t ANombre) {
    if (ACalcules <= 0) return 0;
    // The product is taken in 128 bits so that a long elapsed time cannot overflow it. Adding half
    // the divisor rounds to the nearest: 3 of 10 done in 1000 gives (7000 + 1) / 3 = 2333.
    const __int128 produit = __int128(ANombre - ACalcules) * AEcoule;
    return int64_t((produit + ACalcules / 2) / ACalcules);
}

QString TexteTempsRestant(int64_t ACentiemes) {
    // An hour is 360000 hundredths and a minute 6000; leftover seconds are dropped. 732345 gives 2
    // hours, then 12345 / 6000 = 2 minutes, hence "2h02mn".
    const int64_t heures = ACentiemes / 360000;
    const int64_t minutes = (ACentiemes % 360000) / 6000;
    if (heures == 0 && minutes == 0) return {};
    QString r;
    if (heures != 0) r = QString::number(heures) + u'h';
    if (minutes < 10) r += u'0';
    return r + QString::number(minutes) + QStringLiteral("mn");
}

TCalculEnBoucle::TCalculEnBoucle(TBaseViVur &ABase, const TypeCriteresCalculBoucle &ACriteres,
                                 int32_t ANbBoucles, TypeDomaine ADomaine,
                                 const TypeDateEffet &ADateEffet)
    : FBase(ABase), FCriteres(ACriteres), FNbBoucles(ANbBoucles), FDomaine(ADomaine),
      FDateEffet(ADateEffet) {}

void TCalculEnBoucle::Executer(const QString &APath, IProgressionMultiCalcul *AProgression) {
    // The driver is checked before any file is touched, so a refusal here leaves the earlier
    // results in place.
    TPtr<ICalculCoursExtraits> calcul;
    if (!FBase.TryGetExtension(calcul) || !calcul)
        throw EArgumentInvalide(ChargerChaineRessourceTraduite(CalculEnBoucle_RS_SansCalcul));
    FProgression = AProgression;
    FChemin = APath;
    if (QFile::exists(APath)) {
        const QFileInfo info(APath);
        const QString ancien =
            info.path() + u'/' + info.completeBaseName() + QStringLiteral(".OLD");
        // QFile::rename does not overwrite, so an earlier backup has to go first.
        QFile::remove(ancien);
        QFile::rename(APath, ancien);
    }
    const TypeVersion &version = VersionApplication();
    // A file this program writes must be one it reads again: a version number below the
    // oldest readable one is raised to it.
    for (size_t i = 0; i < FEntete.Version.size(); ++i)
        FEntete.Version[i] = uint16_t(version.Numeros.value(qsizetype(i)));
    FEntete.Version[0] = std::max(FEntete.Version[0], VersionMinimaleResultat);
    TParametresGrille &grille = *FBase.ParametresGrille;
    FEntete.PlacesParJour = uint16_t(grille.GetPlacesParJour());
    FEntete.JoursParCycle = uint16_t(grille.GetJoursOuvresParCycle());
    FEntete.SequencesParJour = uint16_t(grille.GetSequencesParJour());
    FFichier = {};
    FFichier.CheminBaseOrigine = CheminBase;
    for (size_t i = 0; i < FCriteres.size(); ++i) FFichier.Bornes[i] = FCriteres[i].Bornes;
    FCompteur = 0;
    FDebut = MaintenantMs();
    // Writing the file with no records yet makes an unwritable path fail before any calculation is
    // spent.
    Ecrire();
    if (FProgression) FProgression->Rafraichir();
    if (!(FProgression && FProgression->InterruptionDemandee())) Boucler(1);
}

void TCalculEnBoucle::Boucler(int32_t ANiveau) {
    if (ANiveau > NombreCriteresResultat) {
        Calculer();
        return;
    }
    TypeCritereCalculBoucle &c = FCriteres[size_t(ANiveau - 1)];
    // The bounds are copied, but c stays a reference because the current value must reach
    // FCriteres.
    const TypeBornesMultiCalcul b = c.Bornes;
    // A step of 0 or less walks no further than Debut; 64 bits so that a range ending near
    // the largest value still ends.
    for (int64_t v = b.Debut; v <= b.Fin; v += b.Pas > 0 ? b.Pas : int64_t(b.Fin) - v + 1) {
        c.ValeurCourante = int32_t(v);
        // The request is tested again before each descent, so after an interruption the enclosing
        // loops run out without launching anything.
        if (!(FProgression && FProgression->InterruptionDemandee())) Boucler(ANiveau + 1);
    }
}

void TCalculEnBoucle::Calculer() {
    ++FCompteur;
    if (FProgression) {
        FProgression->AfficherNumeroCalcul(FCompteur);
        FProgression->RafraichirCriteres();
    }
    TPtr<ICalculCoursExtraits> calcul;
    FBase.TryGetExtension(calcul);
    // Opened before the options are changed, so that they and the placements are undone together
    // on every way out, including the early return and an exception.
    TTransactionAbandonnee transaction(FBase);
    const TPtr<IServiceParametresCalculateur> parametres =
        AccesServiceDeBase<IServiceParametresCalculateur>(FBase);
    // Criterion i drives the option of kind i, hence the shift by one into the zero-based array.
    for (int32_t i = 1; i <= NombreCriteresResultat; ++i)
        parametres->ModifierOptionCalcul(TypeGenreOption(i),
                                         FCriteres[size_t(i - 1)].GetValeurParam());
    calcul->CalculerCoursExtraits(FDateEffet, FProgression);
    // Leaves before measuring, so a partly placed timetable never becomes a record; FCompteur has
    // still counted this launch.
    if (FProgression && FProgression->InterruptionDemandee()) return;
    FFichier.Resultats.push_back(Mesurer());
    Ecrire();
    if (FProgression) {
        // Dividing milliseconds by 10 gives the hundredths both functions expect. After 3 of 10
        // calculations in 90000 ms, 9000 gives 21000 left, shown as "03mn".
        const QString texte =
            TexteTempsRestant(TempsRestant((MaintenantMs() - FDebut) / 10, FCompteur, FNbBoucles));
        if (!texte.isEmpty()) FProgression->AfficherTempsRestant(texte);
    }
}

TypeResultat TCalculEnBoucle::Mesurer() const {
    // The engine is created on first need; later calculations find it and only recompute the
    // figures.
    if (!MoteurStatistiques(FBase)) InitialiserMoteurStatistiques(FBase, false);
    const TypeStatsGlobales s = MoteurStatistiques(FBase)->RecalculerStatsGlobales(FDomaine);
    TypeResultat r;
    const TypeDomaine d = TSelectionDomaine::DeBase(FBase).DomaineDesPeriodes();
    // Failures are counted over the selected periods, or the whole year when none is selected,
    // whereas the statistics above use FDomaine.
    const TypeDomaine domaine = d.EstVide() ? FBase.RequetesDomaines->DomaineAnnee() : d;
    for (uint32_t n : FBase.XiCours->TousLesNumeros()) {
        const TypeCours &c = FBase.XiCours->GetExistant(n);
        // Child courses are skipped, as are courses with no potential week in the domain.
        if (c.Etat != EnEchec || c.Parente == CoursFils || (c.DomainePotentiel * domaine).EstVide())
            continue;
        ++(CoursComplexe(FBase, n, domaine) ? r.EchecComplexe : r.EchecSimple);
    }
    r.Echecs = r.EchecSimple + r.EchecComplexe;
    const TypeCumulStats &p = s[size_t(G::Professeur)];
    const TypeCumulStats &c = s[size_t(G::Classe)];
    r.TrousP = p.CumulTrousGlobal;
    r.IsolesP = p.CumulCoursIsoles;
    // The record keeps a weekly count; the file doubles it back into the fortnight's.
    r.DemiJournee = p.CumulDemiJoursQuinzaine / 2;
    r.TrousDemih = p.CumulTrousDemiHeure;
    r.Trous1h = p.CumulTrous1h;
    r.TrousPlus1h = p.CumulTrousNh;
    r.UnDemiJour = p.CumulProfs1DemiJour;
    r.PlusUnDemiJour =
        uint32_t(p.CumulProfs2DemiJour + p.CumulProfs3DemiJour + p.CumulProfsNDemiJour);
    r.NbSemainesP = p.CumulNbCycles;
    r.NbProfs = p.CumulNombreElementsAnalyses;
    r.TrousC = c.CumulTrousGlobal;
    r.IsolesC = c.CumulCoursIsoles;
    r.NbSemainesC = c.CumulNbCycles;
    r.NbClasses = c.CumulNombreElementsAnalyses;
    // The value is stored without its sign: with Signe -1 and value 5 the option received -5 but
    // the record holds 5.
    for (size_t i = 0; i < FCriteres.size(); ++i) r.Criteres[i] = FCriteres[i].ValeurCourante;
    return r;
}

void TCalculEnBoucle::Ecrire() const {
    // QSaveFile replaces the target only at commit, so a failed write leaves the previous file,
    // with its earlier records, intact. The exception then ends the series.
    QSaveFile f(FChemin);
    if (!f.open(QIODevice::WriteOnly) || f.write(EcrireFichierResultat(FFichier, FEntete)) < 0 ||
        !f.commit())
        throw EArgumentInvalide(
            ChargerChaineRessourceTraduite(CalculEnBoucle_RS_Ecriture).arg(FChemin));
}
