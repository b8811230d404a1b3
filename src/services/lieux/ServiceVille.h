#pragma once

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "school/lieux/Ville.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <QString>

#include <cstdint>
#include <span>

// The towns. A name is required: trimmed of blanks and control characters it must not be empty
// (EExceptionValeurObligatoire "Le nom de la ville doit être renseigné"), and it is stored as
// given. The table keeps a name, department and national code once; its refusal becomes
// EExceptionDoublon "La ville de %s existe déjà". The deletion clears the town from the
// contact details, the staged contact details, the pupils', imported pupils' and teachers'
// towns of birth and the imported guardians, in one transaction.
#define TAV_METHODES_IServiceVille(METHODE)                                                        \
    METHODE(void, CreerSurModele, (VAR, TypeVille, AVille), (SORTIE, uint32_t, ANumeroCree))       \
    METHODE(void, Creer, (CONST, QString, ALibelle), (ENTREE, uint32_t, ANumeroDepartement),       \
            (CONST, QString, ACodeCommuneInsee), (SORTIE, uint32_t, ANumeroCree))                  \
    /* A town named by text for an import: found, completed or created, 0 for a blank name. */     \
    METHODE(void, TrouverOuModifierOuCreerVille, (CONST, QString, ALibelleVille),                  \
            (CONST, QString, ACodeDepartement), (CONST, QString, ANomDepartement),                 \
            (CONST, QString, ACodeCommuneInsee), (SORTIE, uint32_t, ANumeroCree))                  \
    METHODE(void, ModifierLibelle, (ENTREE, uint32_t, ANumeroVille), (CONST, QString, ALibelle))   \
    METHODE(void, ModifierDepartement, (ENTREE, uint32_t, ANumeroVille),                           \
            (ENTREE, uint32_t, ANumeroDepartement))                                                \
    METHODE(void, ModifierCodeCommuneInsee, (ENTREE, uint32_t, ANumeroVille),                      \
            (CONST, QString, ACodeCommuneInsee))                                                   \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroVille))                                     \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauVilles),                 \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceVille, IInterface, "{7A4C19E2-5D83-4B0F-9E61-C3B82F0D4A57}",
                      TAV_METHODES_IServiceVille)

// Who names a town, callable in the process only: pupils born there, imported pupils born
// there, staged contact details there, then the pupils, guardians, teachers, staff, inspectors
// and establishments whose contact details are there. Every town may be deleted: true.
#define TAV_METHODES_IServiceIntegriteVille(METHODE)                                               \
    METHODE(bool, CompterUtilisationsVille, (ENTREE, uint32_t, ANumeroVille),                      \
            (SORTIE, uint32_t, ANbElevesNes), (SORTIE, uint32_t, ANbElevesGEPNes),                 \
            (SORTIE, uint32_t, ANbCoordonneesMemoire), (SORTIE, uint32_t, ANbEleves),              \
            (SORTIE, uint32_t, ANbResponsables), (SORTIE, uint32_t, ANbProfesseurs),               \
            (SORTIE, uint32_t, ANbPersonnels), (SORTIE, uint32_t, ANbInspecteurs),                 \
            (SORTIE, uint32_t, ANbEtablissements))
TAV_INTERFACE_DECRITE(IServiceIntegriteVille, IInterface, "{C85E3A71-0F24-4D9B-A6E2-19D7B4F80C63}",
                      TAV_METHODES_IServiceIntegriteVille)

class TServiceVille : public TServiceDizudo, public IServiceVille, public IServiceIntegriteVille {
    TAV_INTERFACES(TServiceVille, TServiceDizudo, IServiceVille, IServiceIntegriteVille)
    TAV_CLASSE(TServiceVille, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void CreerSurModele(TypeVille &AVille, uint32_t &ANumeroCree) override;
    void Creer(const QString &ALibelle, uint32_t ANumeroDepartement,
               const QString &ACodeCommuneInsee, uint32_t &ANumeroCree) override;
    // The trimmed name and department code; the department created when no row has the code.
    // Then exactly that town; else the one close match (same department and code, the name
    // equal ignoring case before ignoring accents); else the one town the department and code
    // do not contradict, given the missing ones; else a new town. One transaction.
    void TrouverOuModifierOuCreerVille(const QString &ALibelleVille,
                                       const QString &ACodeDepartement,
                                       const QString &ANomDepartement,
                                       const QString &ACodeCommuneInsee,
                                       uint32_t &ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroVille, const QString &ALibelle) override;
    void ModifierDepartement(uint32_t ANumeroVille, uint32_t ANumeroDepartement) override;
    // Stored trimmed.
    void ModifierCodeCommuneInsee(uint32_t ANumeroVille, const QString &ACodeCommuneInsee) override;
    void Supprimer(uint32_t ANumeroVille) override;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauVilles,
                                     TypeOptionOperationTableau AOption) override;

    bool CompterUtilisationsVille(uint32_t ANumeroVille, uint32_t &ANbElevesNes,
                                  uint32_t &ANbElevesGEPNes, uint32_t &ANbCoordonneesMemoire,
                                  uint32_t &ANbEleves, uint32_t &ANbResponsables,
                                  uint32_t &ANbProfesseurs, uint32_t &ANbPersonnels,
                                  uint32_t &ANbInspecteurs, uint32_t &ANbEtablissements) override;

protected:
    void DefinirProxies() override;

private:
    // The town's name checked under ATitre, then the write F, a unique-key refusal turned into
    // the duplicate's message.
    template <class F> void Ecrire(const TypeVille &AVille, const QString &ATitre, F AEcrire);
    // The stored town changed by F and written back under the change's title.
    template <class F> void Changer(uint32_t ANumeroVille, F AChanger);
};
