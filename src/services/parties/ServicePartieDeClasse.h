#pragma once

#include "services/contrats/ServicePartieDeClasse.h"
#include "services/socle/ServiceDizudo.h"

#include "verify/contrats/ServiceGenerationPartieVerifiee.h"
#include "verify/contrats/ServicePartieDeClasseVerifiee.h"

#include <set>

// The class parts. Creation writes the new part's link rows directly, without the link
// check: a new part has no course yet. Deletion takes the part out of its pupils, courses,
// groups, links and every row that names it, then its partition when it was its last part.
// The part checks reach its deletion (no blocking data, no course status forced) and its
// change of generation through IServicePartieDeClasseVerifiee and
// IServiceGenerationPartieVerifiee.
class TServicePartieDeClasse : public TServiceDizudo,
                               public IServicePartieDeClasse,
                               public IServicePartieDeClasseVerifiee,
                               public IServiceGenerationPartieVerifiee {
    TAV_INTERFACES(TServicePartieDeClasse, TServiceDizudo, IServicePartieDeClasse,
                   IServicePartieDeClasseVerifiee, IServiceGenerationPartieVerifiee)
    TAV_CLASSE(TServicePartieDeClasse, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // No links.
    void CreerSurModele(TypePartieDeClasse &APartieDeClasse, uint32_t &ANumeroCree) override;
    // A blank part; with AOptionsCreerRelations its links to the parts of the other
    // partitions: all, obligatory, in a GAEV partition; otherwise none with the Dorvane and
    // pupil parts.
    void Creer(const QString &ANom, uint32_t ANumeroClasse, uint32_t ANumeroPartition,
               bool AOptionsCreerRelations, uint32_t &ANumeroCree) override;
    // "valeur génération invalide" when the value does not suit the kind; always its links.
    void CreerParGenerationAuto(const QString &ANom, uint32_t ANumeroClasse,
                                uint32_t ANumeroPartition,
                                TypeGenreGenerationAutomatiquePartie AGenreGenerationAutomatique,
                                uint32_t AValeurGeneration, uint32_t &ANumeroCree) override;
    void ModifierNom(uint32_t ANumeroPartieDeClasse, const QString &ANom) override;
    void ModifierEffectif(uint32_t ANumeroPartieDeClasse, uint32_t AEffectif) override;
    TPtr<IResultat> ModifierEffectifTableau(std::span<const uint32_t> ATableauPartiesDeClasse,
                                            uint32_t AEffectif,
                                            TypeOptionOperationTableau AOption) override;
    void ModifierHorsEnseignement(uint32_t ANumeroPartieDeClasse, bool AHorsEnseignement) override;
    // GAPMatiere and GAPEleve do nothing, not even for a missing part: they have operations of
    // their own. The others are stored as given.
    void ModifierGenerationAutomatique(uint32_t ANumeroPartieDeClasse,
                                       TypeGenreGenerationAutomatiquePartie AGenerationAutomatique,
                                       uint32_t AValeurGeneration) override;
    void ModifierGenerationAutomatiqueMatiere(uint32_t ANumeroPartieDeClasse,
                                              uint32_t ANumeroMatiere) override;
    // A part without pupils and of no headcount takes the division's.
    void ModifierDivisionGEP(uint32_t ANumeroPartieDeClasse, uint32_t ANumeroDivisionGEP,
                             bool AUpdateNomDivisionGEP) override;
    void ModifierNomDivisionGEP(uint32_t ANumeroPartieDeClasse,
                                const QString &ANomDivisionGEP) override;
    // Refused before any change when the analysis keeps the part. A cascade that comes back to
    // a part being deleted answers without a second deletion.
    void Supprimer(uint32_t ANumeroPartieDeClasse,
                   TypesDonneesSuppressionRessources ADonneesBloquantes,
                   TypeEnsembleStatut AForcerSuppressionCoursDeStatut) override;
    void Supprimer(uint32_t ANumeroPartieDeClasse) override;
    // Each part in its own transaction: the parts deleted before a failure stay deleted.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauPartiesDeClasse,
                                     TypesDonneesSuppressionRessources ADonneesBloquantes,
                                     TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;
    // The part leaves every course and every group built on it, the listed courses going,
    // inside the caller's transaction.
    virtual void RetirerDesCours(uint32_t APartie, std::span<const uint32_t> ANormaux,
                                 std::span<const uint32_t> ASubstituts,
                                 std::span<const uint32_t> AHistoriques);

private:
    uint32_t Inserer(const TypePartieDeClasse &APartie, bool AAvecLiens, bool AParGeneration);
    void VerifierPasPartieEleve(uint32_t APartie, bool ANom);
    // The parts whose deletion is under way, so that a cascade does not delete one twice.
    std::set<uint32_t> FEnSuppression;
};

// Declares EErreurModificationGAPEleve, so that a caller rebuilds it.
void DeclarerRefusPartiesDeClasse();
