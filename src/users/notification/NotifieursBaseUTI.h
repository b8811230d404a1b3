/*
 * Describes the notices sent when a users base changes, and the small classes that connect them to
 * the other side. Two interfaces are declared through method lists: one carries the changed rows,
 * the other mostly signals that something changed. For each, a declaration class builds a proxy
 * and adds it to the base's invoker manager; it lives only for the time of the call. Declaration
 * has to come before the first notice that must reach the other side, and afterwards the services
 * announce through the two functions at the end.
 */
#pragma once

#include "core/services/InterfaceDecrite.h"
#include "core/services/ProxyServiceInvocable.h"
#include "school/tables/O365.h"
#include "school/tables/Utilisateur.h"
#include "school/types/OptionsGenerationMotDePasse.h"
#include "users/tables/AffectationUtilisateur.h"
#include "users/tables/GroupeUtilisateurs.h"
#include "users/tables/ModeleAffectationUtilisateur.h"
#include "users/tables/ModeleServeurDonnees.h"
#include "users/tables/ServeurDonnees.h"
#include "users/tables/ServeurSecondaire.h"

#include <cstdint>

// Used here only by reference, so these names are enough and the header does not draw in the full
// classes.
class TBaseXiUTI;
class TGestionnaireInvocateursMultiples;
class TGestionnaireInvocateursMultiplesCS;

// The kind of change of a users-base row.
enum TypeGenreModifBU : uint8_t { GM_Creation, GM_Modification, GM_Suppression };
// The names follow the order of the enumerators, from GM_Creation at 0 to GM_Suppression at 2; a
// new kind has to be added in both places.
TAV_INFO_TYPE_ENUMERATION(TypeGenreModifBU, u"GM_Creation", u"GM_Modification", u"GM_Suppression")

// Every change a users-base service makes, in detail: the changed row, or the Ident (not the
// number) of the deleted one. Heard by the connected clients and the local listeners.
#define TAV_METHODES_INotifieurCSDiffusionModificationsBaseUTI(METHODE)                            \
    METHODE(void, SurModificationUtilisateur, (ENTREE, TypeGenreModifBU, AGenre),                  \
            (CONST, TypeUtilisateur, AUtilisateur))                                                \
    METHODE(void, SurSuppressionUtilisateur, (ENTREE, uint32_t, AIdent))                           \
    METHODE(void, SurModificationGroupeUtilisateurs, (ENTREE, TypeGenreModifBU, AGenre),           \
            (CONST, TypeGroupeUtilisateurs, AGroupeUtilisateurs))                                  \
    METHODE(void, SurSuppressionGroupeUtilisateurs, (ENTREE, uint32_t, AIdent))                    \
    METHODE(void, SurModificationAffectationUtilisateur, (ENTREE, TypeGenreModifBU, AGenre),       \
            (CONST, TypeAffectationUtilisateur, AAffectationUtilisateur))                          \
    METHODE(void, SurSuppressionAffectationUtilisateur, (ENTREE, uint32_t, AIdent))                \
    METHODE(void, SurModificationServeurDonnees, (ENTREE, TypeGenreModifBU, AGenre),               \
            (CONST, TypeServeurDonnees, AServeurDonnees), (ENTREE, TypeEtatServeur, AEtatServeur)) \
    METHODE(void, SurSuppressionServeurDonnees, (ENTREE, uint32_t, AIdent))                        \
    METHODE(void, SurModificationServeurSecondaire, (ENTREE, TypeGenreModifBU, AGenre),            \
            (CONST, TypeServeurSecondaire, AServeurSecondaire), (ENTREE, TypeEtatServeur, AEtat))  \
    METHODE(void, SurSuppressionServeurSecondaire, (ENTREE, uint32_t, AIdent))                     \
    METHODE(void, SurChangementParametres, (ENTREE, int32_t, ATailleMinMotDePasse),                \
            (ENTREE, TypeOptionsGenerationMotDePasse, AOptionsGenerationMotDePasse))               \
    METHODE(void, SurModificationModeleServeurDonnees, (ENTREE, TypeGenreModifBU, AGenre),         \
            (CONST, TypeModeleServeurDonnees, AModeleServeurDonnees))                              \
    METHODE(void, SurModificationModeleAffectationUtilisateur, (ENTREE, TypeGenreModifBU, AGenre), \
            (CONST, TypeModeleAffectationUtilisateur, AAffectationUtilisateur))                    \
    METHODE(void, SurSuppressionModeleServeurDonnees, (ENTREE, uint32_t, AIdent))                  \
    METHODE(void, SurSuppressionModeleAffectationUtilisateur, (ENTREE, uint32_t, AIdent))          \
    METHODE(void, SurModificationO365, (ENTREE, TypeGenreModifBU, AGenre),                         \
            (CONST, TypeO365, AO365))                                                              \
    METHODE(void, SurSuppressionO365, (ENTREE, uint32_t, AIdent))
TAV_INTERFACE_DECRITE(INotifieurCSDiffusionModificationsBaseUTI, IInterface,
                      "{6F0C3B1E-5D2A-4C8B-9E47-2B1D7A9C0E35}",
                      TAV_METHODES_INotifieurCSDiffusionModificationsBaseUTI)

// The same changes as bare signals.
#define TAV_METHODES_INotifieurCSModificationsBaseUTI(METHODE)                                     \
    METHODE(void, SurChangementUtilisateur)                                                        \
    METHODE(void, SurChangementGroupeUtilisateurs)                                                 \
    METHODE(void, SurChangementAffectationUtilisateur)                                             \
    METHODE(void, SurChangementEtatServeurDonnees, (ENTREE, TGUID, AIdInterlocuteurLocal),         \
            (ENTREE, TGUID, AIdInterlocuteurSource), (ENTREE, QString, AGUIDServeurDonnees),       \
            (ENTREE, TypeEtatServeur, AEtat))                                                      \
    METHODE(void, SurChangementEtatServeurSecondaire, (ENTREE, TGUID, AIdInterlocuteurLocal),      \
            (ENTREE, TGUID, AIdInterlocuteurSource), (ENTREE, TypeEtatServeur, AEtat))
TAV_INTERFACE_DECRITE(INotifieurCSModificationsBaseUTI, IInterface,
                      "{A3E5D7C2-8B14-4F6E-9D21-5C7B3E0F1A48}",
                      TAV_METHODES_INotifieurCSModificationsBaseUTI)

// Declares proxies with a manager, for its side effect only: Declarer<T>(...) makes the
// object, runs DefinirProxies and lets it go, so nothing of it stays alive.
class TDeclProxyNotification {
public:
    // The manager is held by reference and must outlive this object, which is easily met since
    // Declarer destroys it before returning.
    TDeclProxyNotification(TGestionnaireInvocateursMultiplesCS &AGestionnaire,
                           const TPtr<IInvocateurService> &AContexte)
        : FGestionnaire(AGestionnaire), FContexte(AContexte) {}
    virtual ~TDeclProxyNotification() = default;

    // Works in two stages because a virtual call made from the base constructor would not reach
    // T's DefinirProxies: T is first fully built on the stack from the forwarded arguments, then
    // asked for its proxies. T's constructor must accept exactly what the caller passes, here a
    // base and a context.
    template <class T, class... A> static void Declarer(A &&...AArguments) {
        T declaration(std::forward<A>(AArguments)...);
        declaration.DefinirProxies();
    }

protected:
    // Called once by Declarer; an override builds its proxies and hands them over through
    // AjouterProxy, which is what outlasts the object.
    virtual void DefinirProxies() = 0;
    // Its calls pass through the context; it subscribes to the manager's invoker of its
    // interface, so every local publication reaches the other side too.
    void AjouterProxy(const TPtr<IProxyServiceInvocable> &AProxy);

    TGestionnaireInvocateursMultiplesCS &FGestionnaire;
    // The channel AjouterProxy gives to the proxies, the same one for all those of a declaration.
    TPtr<IInvocateurService> FContexte;
};

// For notifiers that belong to a users base: the manager is taken from the base itself, so the
// proxies cannot end up with the manager of another base.
class TDeclProxyNotifBaseXi : public TDeclProxyNotification {
public:
    TDeclProxyNotifBaseXi(TBaseXiUTI &ABase, const TPtr<IInvocateurService> &AContexte);

protected:
    // Not owned. The detailed notifier reads its tables from here to choose the row serialisers.
    TBaseXiUTI &FBase;
};

// Declares the detailed notices. A method added to the interface with a table row as parameter
// needs its serialiser set in DefinirProxies.
class TImplNotifieurCSDiffusionModificationsBaseUTI : public TDeclProxyNotifBaseXi {
public:
    using TDeclProxyNotifBaseXi::TDeclProxyNotifBaseXi;

protected:
    // Declarer calls DefinirProxies through the derived type, where it is protected, so access is
    // checked against this class: without the friendship the template would not compile.
    friend class TDeclProxyNotification;
    void DefinirProxies() override;
};

// Declares the signals; their parameters are plain values, so the interface's description is used
// unchanged.
class TImplNotifieurCSModificationsBaseUTI : public TDeclProxyNotifBaseXi {
public:
    using TDeclProxyNotifBaseXi::TDeclProxyNotifBaseXi;

protected:
    // Needed for the same reason as in the class above, since friendship is not inherited.
    friend class TDeclProxyNotification;
    void DefinirProxies() override;
};

// The bare signals, then the details, through AContexte (the invoker of the stored base's
// interlocutor).
void DeclarerNotifieursBaseUTI(TBaseXiUTI &ABase, const TPtr<IInvocateurService> &AContexte);

// The broadcasters the services announce on, fetched again for every notice.
TPtr<INotifieurCSDiffusionModificationsBaseUTI>
NotifieurDiffusionBaseUTI(TGestionnaireInvocateursMultiples &AGestionnaire);
// Both functions work on the manager they are given, so a notice goes to the subscribers of that
// manager; a service must pass the one of the base it has just changed.
TPtr<INotifieurCSModificationsBaseUTI>
NotifieurModificationsBaseUTI(TGestionnaireInvocateursMultiples &AGestionnaire);
