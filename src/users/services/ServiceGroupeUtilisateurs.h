/*
 * Declares the group service twice over: as a macro list from which the described interface is
 * generated, and as the class that implements it. The list gives each parameter a direction and a
 * type, and the overrides in the class must match it. Callers name groups by number and receive
 * new numbers through out parameters. Refusals are raised as exceptions, while a request that
 * changes nothing simply returns. The private helpers hold the shared steps of reading under
 * protection, writing with announcement, and recognising the last administration group.
 */
#pragma once

#include "users/services/ServiceBaseUtilisateurs.h"
#include "users/tables/GroupeUtilisateurs.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "core/services/Resultat.h"

#include <cstdint>

// The rights profiles of the users base. At least one administration group stays; a base
// that protects its administration group refuses every change to it but the automatic
// disconnection.
#define TAV_METHODES_IServiceGroupeUtilisateurs(METHODE)                                           \
    METHODE(void, Creer, (ENTREE, TypeGenreAutorisation, AAutorisation), (CONST, QString, ANom),   \
            (CONST, TypeConnexionAutoriseeGenreClientMetier, AConnexionAutorisee),                 \
            (CONST, TypeDroitsGenreClientMetier, ADroits), (SORTIE, uint32_t, ANumeroCree))        \
    METHODE(void, CreerAvecOrigineCreation, (ENTREE, TypeGenreAutorisation, AAutorisation),        \
            (ENTREE, TypeOrigineCreationGroupeUtilisateur, AOrigineCreation),                      \
            (CONST, QString, ANom),                                                                \
            (CONST, TypeConnexionAutoriseeGenreClientMetier, AConnexionAutorisee),                 \
            (CONST, TypeDroitsGenreClientMetier, ADroits), (SORTIE, uint32_t, ANumeroCree))        \
    METHODE(TPtr<IResultat>, DupliquerTableau, (OUVERT, uint32_t, ATableauGroupeUtilisateurs),     \
            (SORTIE, TCardinalDynArray, ATableauGroupesDupliques),                                 \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierAutorisation, (ENTREE, uint32_t, ANumeroGroupeUtilisateurs),             \
            (ENTREE, TypeGenreAutorisation, AAutorisation))                                        \
    METHODE(void, ModifierNom, (ENTREE, uint32_t, ANumeroGroupeUtilisateurs),                      \
            (CONST, QString, ANom))                                                                \
    METHODE(void, ModifierDroits, (ENTREE, uint32_t, ANumeroGroupeUtilisateurs),                   \
            (ENTREE, TypeGenreClientMetier, AGenreClientMetier), (CONST, TBytes, ADroits))         \
    METHODE(void, ModifierDroitsTousGenresClientMetier,                                            \
            (ENTREE, uint32_t, ANumeroGroupeUtilisateurs),                                         \
            (CONST, TypeDroitsGenreClientMetier, ADroits))                                         \
    METHODE(void, ModifierConnexionAutorisee, (ENTREE, uint32_t, ANumeroGroupeUtilisateurs),       \
            (ENTREE, TypeGenreClientMetier, AGenreClientMetier), (ENTREE, bool, AAutorise))        \
    METHODE(void, ModifierOptionsDeconnexionAutomatique,                                           \
            (ENTREE, uint32_t, ANumeroGroupeUtilisateurs), (ENTREE, bool, AActive),                \
            (ENTREE, int32_t, ADelai))                                                             \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroGroupeUtilisateurs))                        \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauGroupesUtilisateurs),    \
            (ENTREE, TypeOptionOperationTableau, AOption))
// DefinirProxies repeats method and parameter names of this list as plain strings, so a rename
// here must be made there as well.
TAV_INTERFACE_DECRITE(IServiceGroupeUtilisateurs, IInterface,
                      "{E17C4A3B-92D5-4F68-B0A1-3C8E5D7F2B94}",
                      TAV_METHODES_IServiceGroupeUtilisateurs)

class TServiceGroupeUtilisateurs : public TServiceBaseUtilisateurs,
                                   public IServiceGroupeUtilisateurs {
    // The interface must be listed here as well as among the base classes.
    TAV_INTERFACES(TServiceGroupeUtilisateurs, TServiceBaseUtilisateurs, IServiceGroupeUtilisateurs)
    TAV_CLASSE(TServiceGroupeUtilisateurs, TServiceBaseUtilisateurs)
public:
    using TServiceBaseUtilisateurs::TServiceBaseUtilisateurs;

    // Forwards to CreerAvecOrigineCreation with the origin OCGU_Utilisateur, so both share the
    // same checks and announcements.
    void Creer(TypeGenreAutorisation AAutorisation, const QString &ANom,
               const TypeConnexionAutoriseeGenreClientMetier &AConnexionAutorisee,
               const TypeDroitsGenreClientMetier &ADroits, uint32_t &ANumeroCree) override;
    // ANumeroCree is set only once the row exists; a refusal leaves the caller's value as it was.
    void CreerAvecOrigineCreation(
        TypeGenreAutorisation AAutorisation, TypeOrigineCreationGroupeUtilisateur AOrigineCreation,
        const QString &ANom, const TypeConnexionAutoriseeGenreClientMetier &AConnexionAutorisee,
        const TypeDroitsGenreClientMetier &ADroits, uint32_t &ANumeroCree) override;
    // The first failure rolls back the group in hand and leaves; the groups duplicated
    // before it stay, and the out array stays empty.
    TPtr<IResultat> DupliquerTableau(std::span<const uint32_t> ATableauGroupeUtilisateurs,
                                     TCardinalDynArray &ATableauGroupesDupliques,
                                     TypeOptionOperationTableau AOption) override;
    // Raises if the group is protected, if it still has users and GA_Admin is asked for, or if it
    // is the last administration group and would lose that kind.
    void ModifierAutorisation(uint32_t ANumeroGroupeUtilisateurs,
                              TypeGenreAutorisation AAutorisation) override;
    // This method does not look for another group of the same name.
    void ModifierNom(uint32_t ANumeroGroupeUtilisateurs, const QString &ANom) override;
    // Replaces the rights of one client kind and leaves the other as it stands.
    void ModifierDroits(uint32_t ANumeroGroupeUtilisateurs,
                        TypeGenreClientMetier AGenreClientMetier, const TBytes &ADroits) override;
    // Prefer this to two calls of ModifierDroits when both kinds change: it writes and announces
    // once.
    void ModifierDroitsTousGenresClientMetier(uint32_t ANumeroGroupeUtilisateurs,
                                              const TypeDroitsGenreClientMetier &ADroits) override;
    // A client kind past GCM_DIRIZIRORAR is ignored, though the group is read first, so a
    // protected one still raises.
    void ModifierConnexionAutorisee(uint32_t ANumeroGroupeUtilisateurs,
                                    TypeGenreClientMetier AGenreClientMetier,
                                    bool AAutorise) override;
    // The flag and the delay are stored together, and the delay is kept even when AActive is
    // false.
    void ModifierOptionsDeconnexionAutomatique(uint32_t ANumeroGroupeUtilisateurs, bool AActive,
                                               int32_t ADelai) override;
    // Takes the group's assignments and model assignments with it, all or nothing; the last
    // administration group is refused.
    void Supprimer(uint32_t ANumeroGroupeUtilisateurs) override;
    // Groups are deleted one at a time, so the last-administration test is made afresh for each:
    // given the only two such groups, the first can go and the second is refused.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauGroupesUtilisateurs,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;

private:
    // Every setter but the automatic disconnection reads through this.
    TypeGroupeUtilisateurs LireProtege(uint32_t ANumero) const;
    // Makes no check of its own: protection and the test for a real change belong to the caller.
    void Ecrire(uint32_t ANumero, const TypeGroupeUtilisateurs &AGroupe);
    // Must be asked before the change, while the group still has its kind and is still counted.
    bool EstDernierGroupeAdministration(uint32_t ANumero) const;
};
