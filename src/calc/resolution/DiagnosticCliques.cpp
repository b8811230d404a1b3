/*
 * Predicts which groups or class parts would break an hour maximum or a weight limit if they
 * joined courses that already have a place, then words the warning for the user. DiagnosticCliques
 * filters the courses and replaces a father by its linked children. EssayerCours links the
 * resources to one course inside a transaction, runs the constraints at the course's current place
 * and undoes the links. The diagnostics are united over the courses while the resources concerned
 * gather in the caller's list. TexteDiagnosticCliques later reduces that union to one sentence,
 * using the same two diagnostic sets that shape the trial.
 */
#include "calc/resolution/DiagnosticCliques.h"

#include "calc/analyse/CoursVolatils.h"
#include "calc/contraintes/CompositionContraintesCours.h"
#include "calc/contraintes/JeuDeContraintesCours.h"
#include "calc/noyau/ContexteContraintesCours.h"
#include "calc/noyau/Diagnostics.h"
#include "calc/noyau/ValeursPlaces.h"
#include "core/socle/ChaineRessource.h"
#include "data/transactions/TransactionBase.h"
#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresCalculateur.h"

namespace {

// Plural texts carry a %d that TexteDiagnosticCliques replaces by hand, and singular texts have
// none. A translation that drops the %d would show no number.
TAV_RESSOURCE(DiagnosticCliques, RS_PartiesMaximum,
              "Certaines parties (%d) vont dépasser leur maximum horaire.")
TAV_RESSOURCE(DiagnosticCliques, RS_PartieMaximum, "Cette partie va dépasser son maximum horaire.")
TAV_RESSOURCE(DiagnosticCliques, RS_PartiesPoids,
              "Certaines parties (%d) vont dépasser la limite des poids pédagogiques.")
TAV_RESSOURCE(DiagnosticCliques, RS_PartiePoids,
              "Cette partie va dépasser la limite des poids pédagogiques.")
TAV_RESSOURCE(DiagnosticCliques, RS_PartiesLesDeux,
              "Certaines parties (%d) vont dépasser leur maximum horaire et/ou la limite des "
              "poids pédagogiques.")
TAV_RESSOURCE(DiagnosticCliques, RS_PartieLesDeux,
              "Cette partie va dépasser son maximum horaire et la limite des poids pédagogiques.")
TAV_RESSOURCE(DiagnosticCliques, RS_GroupesMaximum,
              "Certains groupes (%d) vont dépasser leur maximum horaire.")
TAV_RESSOURCE(DiagnosticCliques, RS_GroupeMaximum, "Ce groupe va dépasser son maximum horaire.")
TAV_RESSOURCE(DiagnosticCliques, RS_GroupesPoids,
              "Certains groupes (%d) vont dépasser la limite des poids pédagogiques.")
TAV_RESSOURCE(DiagnosticCliques, RS_GroupePoids,
              "Ce groupe va dépasser la limite des poids pédagogiques.")
TAV_RESSOURCE(DiagnosticCliques, RS_GroupesLesDeux,
              "Certains groupes (%d) vont dépasser leur maximum horaire et/ou la limite des "
              "poids pédagogiques.")
TAV_RESSOURCE(DiagnosticCliques, RS_GroupeLesDeux,
              "Ce groupe va dépasser son maximum horaire et la limite des poids pédagogiques.")

const TypeDiagnostics cMaximaHoraires{
    // Serves twice: it is kept out of cNonAppliques so that the trial applies these limits, and it
    // is what TexteDiagnosticCliques looks for when it chooses the wording. A new hour maximum has
    // to be added here to have both effects.
    DiagMaximumHoraireRessourceJourneeAB, DiagMaximumHoraireRessourceMatinAB,
    DiagMaximumHoraireRessourceSoirAB,    DiagMaximumHoraireRessourceMatinOuSoirAB,
    DiagMaximumHoraireRessourceJourneeQ,  DiagMaximumHoraireRessourceMatinQ,
    DiagMaximumHoraireRessourceSoirQ,     DiagMaximumHoraireRessourceMatinOuSoirQ};
// Must stay above cNonAppliques, which subtracts this set and the hour maxima from the full set
// when it is initialised.
const TypeDiagnostics cPoidsPedagogiques{DiagPoidsPedagogiquesJournee, DiagPoidsPedagogiquesMatin,
                                         DiagPoidsPedagogiquesSoir,
                                         DiagPoidsPedagogiquesMatinOuSoir};
// The trial applies the limits and the occupation only.
const TypeDiagnostics cNonAppliques = TypeDiagnostics::Plein() - cMaximaHoraires -
                                      cPoidsPedagogiques -
                                      TypeDiagnostics{DiagOccupeCoursPrioritaire, DiagOccupe,
                                                      DiagOccupeVerrouilleDure, DiagHorsGrille};

bool GenreTraite(TypeGenreRessource AGenre) {
    return AGenre == TypeGenreRessource::Groupe || AGenre == TypeGenreRessource::PartieDivision;
}

// One course tried with the resources added, inside a transaction always rolled back.
TypeDiagnostics EssayerCours(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                             const TypeCours &ACours, uint32_t ANumero, TypeGenreRessource AGenre,
                             std::span<const uint32_t> ARessources, TypeDomaine ADomaine,
                             TypeEnsembleCardinal &AListe) {
    TJeuDeContraintesCoursAnnuel &jeu = JeuDeContraintesCoursAnnuel(ABase);
    // The course is tried where it stands now; no other place is examined.
    const uint32_t place = ABase.XiCours->GetPlace(ANumero);
    TValeursPlaces valeurs(jeu.ContexteCours()->InfoBase);
    // The star is a set intersection: the weeks the course may use, cut down to those of its week
    // kind.
    const TypeDomaine d = ACours.DomainePotentiel *
                          ABase.ParametresAnnee->GetDomaineFrequenceDeGenrePeriode(ACours.Periode);
    const std::unique_ptr<TDiagnostics> diagnostic =
        TDiagnostics::CreatePlaceUnique(ABase, place, ADomaine);
    TypeDiagnostics r;
    // Opened before the first relation is created, so that the rollback covers all of them.
    const TPtr<ITransactionBase> tr = ABase.DebuterTransaction(true);
    try {
        for (const uint32_t res : ARessources) {
            const uint32_t rel = CreerRelationCoursRessource(ABase, ANumero, res, AGenre, ADomaine);
            // A group needs further relations derived from the one just created, and they must
            // exist before the constraints run; a class part gets the single relation only.
            if (AGenre == TypeGenreRessource::Groupe)
                CompleterRelationsGroupeDeRelation(ABase, rel);
        }
        // Runs once with all the resources linked, so their effects are judged together and not
        // one resource at a time. cNonAppliques goes in as the set of diagnostics to leave out.
        jeu.DiagnosticCoursAPlaceUnique(ADateEffet, ANumero, ACours.DomainePotentiel, place,
                                        valeurs, cNonAppliques, diagnostic.get(), false);
        // The answers are read per resource before the rollback, while the trial relations still
        // exist in the base.
        for (const uint32_t res : ARessources) {
            TypeMatieresParDiagnostic matieres;
            const TypeDiagnostics s = diagnostic->DiagnosticsRessourceGroupeCumulard(
                ABase, AGenre, res, place, d, matieres);
            if (s.EstVide()) continue;
            // Any diagnostic left is enough to list the resource; the split into maxima and
            // weights is made only when the text is chosen.
            AListe.Add(res);
            r = r + s;
        }
    } catch (...) {
        // The error path must undo the relations as well, then let the caller see the exception.
        tr->Rollback();
        throw;
    }
    tr->Rollback();
    return r;
}

} // namespace

TypeDiagnostics DiagnosticCliques(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                                  std::span<const uint32_t> ACours, TypeGenreRessource AGenre,
                                  uint32_t ANumeroReference, std::span<const uint32_t> ARessources,
                                  TypeDomaine ADomaine, TypeEnsembleCardinal &AListe) {
    TypeDiagnostics r;
    if (!GenreTraite(AGenre) ||
        ABase.ParametresCalculateur->GetStrategieCliques(false) == cCliquesIgnorer)
        return r;
    for (const uint32_t c : ACours) {
        const TypeCours cours = ABase.XiCours->GetExistant(c);
        // With a reference resource, only the children linked to it matter. Without one, the
        // father falls through and is tried as a course of its own.
        if (cours.Parente == CoursPere && ANumeroReference != 0) {
            TCardinalDynArray fils;
            for (const uint32_t f : ABase.XiCours->CoursFilsDe(c))
                if (!ABase.XiRelationCoursRessource
                         ->RelationsDuCoursEtRessource(f, AGenre, ANumeroReference)
                         .isEmpty())
                    fils.append(f);
            // Returning here keeps what the earlier courses raised and leaves the later ones
            // unvisited: for 5, 8, 9 where 8 is such a father, 5 and the linked children of 8 are
            // tried, 9 is not. If no child is linked, the recursive call gets an empty span and
            // adds nothing.
            return r +
                   DiagnosticCliques(ABase, ADateEffet,
                                     std::span<const uint32_t>(fils.data(), size_t(fils.size())),
                                     AGenre, ANumeroReference, ARessources, ADomaine, AListe);
        }
        // The trial needs a current place, hence the skip by state; children bypass this test
        // whatever their state.
        if (cours.Parente != CoursFils && (cours.Etat == EnEchec || cours.Etat == APoser)) continue;
        r = r + EssayerCours(ABase, ADateEffet, cours, c, AGenre, ARessources, ADomaine, AListe);
    }
    return r;
}

QString TexteDiagnosticCliques(const TypeDiagnostics &ADiagnostics, TypeGenreRessource AGenre,
                               int32_t ANombre, uint32_t ANombreAffiche) {
    if (!GenreTraite(AGenre)) return {};
    // The union may hold other kinds, such as occupation, so each family is tested by intersection
    // and the rest is ignored.
    const bool maximum = !(ADiagnostics * cMaximaHoraires).EstVide();
    const bool poids = !(ADiagnostics * cPoidsPedagogiques).EstVide();
    if (!maximum && !poids) return {};
    const bool groupe = AGenre == TypeGenreRessource::Groupe;
    // 0 and 1 both take the singular form.
    const bool pluriel = ANombre >= 2;
    // By kind, case (maximum, weights, both), then number.
    const TChaineRessource *const textes[2][3][2] = {
        {{&DiagnosticCliques_RS_PartieMaximum, &DiagnosticCliques_RS_PartiesMaximum},
         {&DiagnosticCliques_RS_PartiePoids, &DiagnosticCliques_RS_PartiesPoids},
         {&DiagnosticCliques_RS_PartieLesDeux, &DiagnosticCliques_RS_PartiesLesDeux}},
        {{&DiagnosticCliques_RS_GroupeMaximum, &DiagnosticCliques_RS_GroupesMaximum},
         {&DiagnosticCliques_RS_GroupePoids, &DiagnosticCliques_RS_GroupesPoids},
         {&DiagnosticCliques_RS_GroupeLesDeux, &DiagnosticCliques_RS_GroupesLesDeux}}};
    // Index of the middle dimension: 0 maximum, 1 weights, 2 both. Groups with weights only and
    // ANombre 3 read textes[1][1][1], which is RS_GroupesPoids.
    const int cas = maximum && poids ? 2 : (poids ? 1 : 0);
    const QString texte = ChargerChaineRessourceTraduite(*textes[groupe][cas][pluriel]);
    // ANombre only picks the form, while ANombreAffiche is the figure shown, so the two may
    // differ.
    return pluriel ? QString(texte).replace(QStringLiteral("%d"), QString::number(ANombreAffiche))
                   : texte;
}
