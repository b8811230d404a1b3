#pragma once

#include "users/services/ServiceBaseUtilisateurs.h"
#include "users/tables/GroupeUtilisateurs.h"

#include "core/conteneurs/EnsembleDe.h"
#include "core/services/Resultat.h"

#include <QByteArray>
#include <QHash>

#include <cstdint>

enum TypeOptionRecuperation : uint8_t { OR_Creer, OR_MettreAJour, OR_UtilisateurOrphelin };
TAV_INFO_TYPE_ENUMERATION(TypeOptionRecuperation, u"OR_Creer", u"OR_MettreAJour",
                          u"OR_UtilisateurOrphelin")
using TypeOptionsRecuperation =
    TEnsembleDe<TypeOptionRecuperation, OR_Creer, OR_UtilisateurOrphelin>;
TAV_INFO_TYPE_ENSEMBLE(TypeOptionsRecuperation, TypeOptionRecuperation, 0, 2)

// The kinds of business client a program supports.
using TypeGenresClientMetier = TEnsembleDe<TypeGenreClientMetier, GCM_TAV, GCM_DIRIZIRORAR>;
TAV_INFO_TYPE_ENSEMBLE(TypeGenresClientMetier, TypeGenreClientMetier, 0, 1)

// Brings the groups, users and assignments of another users base (its ".profils" image) into
// this one, matching rows rather than duplicating them: a group by its origin or name, a
// user by login, a model by name. The image is read whole, through the file's bounded
// reader, before anything changes; then each row's failure is passed over. The supervisor
// and the guest are never imported nor overwritten, whatever login or genre the other base
// gives its users, and an imported row keeps none of the other base's Office 365 links.
#define TAV_METHODES_IServiceImportBaseUtilisateurs(METHODE)                                       \
    METHODE(TPtr<IResultat>, RecupererDonnees, (CONST, QByteArray, AFluxBaseUtilisateurs),         \
            (ENTREE, TypeGenresClientMetier, AGenresClientMetierSupportes),                        \
            (ENTREE, TypeOptionsRecuperation, AOptionsRecuperation),                               \
            (SORTIE, uint32_t, ANbGroupesUtilisateursCrees),                                       \
            (SORTIE, uint32_t, ANbGroupesUtilisateursModifies),                                    \
            (SORTIE, uint32_t, ANbUtilisateursCrees), (SORTIE, uint32_t, ANbUtilisateursModifies), \
            (SORTIE, bool, AIdentifierPrenoms))                                                    \
    METHODE(TPtr<IResultat>, FusionnerDonnees, (CONST, QByteArray, AFluxBaseUtilisateurs),         \
            (ENTREE, TypeGenresClientMetier, AGenresClientMetierSupportes),                        \
            (ENTREE, TypeOptionsRecuperation, AOptionsRecuperation),                               \
            (SORTIE, uint32_t, ANbGroupesUtilisateursCrees),                                       \
            (SORTIE, uint32_t, ANbGroupesUtilisateursModifies),                                    \
            (SORTIE, uint32_t, ANbUtilisateursCrees), (SORTIE, uint32_t, ANbUtilisateursModifies))
TAV_INTERFACE_DECRITE(IServiceImportBaseUtilisateurs, IInterface,
                      "{9C4E2B71-5D8A-4F36-B0E9-7A1C3D6F8E52}",
                      TAV_METHODES_IServiceImportBaseUtilisateurs)

// For each table, the row of this base that stands for a row of the other.
class TTranslateurCle {
public:
    void Associer(TClass AClasseTable, uint32_t ANumeroSource, uint32_t ANumeroCible) {
        FAssociations[AClasseTable].insert(ANumeroSource, ANumeroCible);
    }
    // False, ANumero unchanged, when it has no counterpart.
    bool Traduire(TClass AClasseTable, uint32_t &ANumero) const;

private:
    QHash<TClass, QHash<uint32_t, uint32_t>> FAssociations;
};

class TServiceImportBaseUtilisateurs : public TServiceBaseUtilisateurs,
                                       public IServiceImportBaseUtilisateurs {
    TAV_INTERFACES(TServiceImportBaseUtilisateurs, TServiceBaseUtilisateurs,
                   IServiceImportBaseUtilisateurs)
    TAV_CLASSE(TServiceImportBaseUtilisateurs, TServiceBaseUtilisateurs)
public:
    using TServiceBaseUtilisateurs::TServiceBaseUtilisateurs;

    // No result object is ever set.
    TPtr<IResultat> RecupererDonnees(const QByteArray &AFluxBaseUtilisateurs,
                                     TypeGenresClientMetier AGenresClientMetierSupportes,
                                     TypeOptionsRecuperation AOptionsRecuperation,
                                     uint32_t &ANbGroupesUtilisateursCrees,
                                     uint32_t &ANbGroupesUtilisateursModifies,
                                     uint32_t &ANbUtilisateursCrees,
                                     uint32_t &ANbUtilisateursModifies,
                                     bool &AIdentifierPrenoms) override;
    TPtr<IResultat> FusionnerDonnees(const QByteArray &AFluxBaseUtilisateurs,
                                     TypeGenresClientMetier AGenresClientMetierSupportes,
                                     TypeOptionsRecuperation AOptionsRecuperation,
                                     uint32_t &ANbGroupesUtilisateursCrees,
                                     uint32_t &ANbGroupesUtilisateursModifies,
                                     uint32_t &ANbUtilisateursCrees,
                                     uint32_t &ANbUtilisateursModifies) override;

protected:
    void DefinirProxies() override;
};
