/*
 * Gives the periodic tasks two shared helpers, one to write a journal entry and one to follow
 * changes of a parameter block. Both do nothing, without an error, when the journal or the block's
 * publisher is absent.
 */
#include "school/taches/OutilsTaches.h"

#include "data/parametres/ParametresBase.h"
#include "data/publication/PublisherParametresBase.h"
#include "data/tables/coeur/NotificationXi.h"

#include "core/journaux/JournalOperations.h"
#include "core/objets/DictionnaireExtensions.h"

void JournaliserEvenement(const QString &ACategorie, int32_t AStatut, const QString &AMessage) {
    TPtr<IAdminJournalEvenement> journal;
    if (TryGetExtension<IAdminJournalEvenement>(journal))
        journal->AjouterEvenement({ACategorie}, AStatut, AMessage);
}

void AbonnerModificationsBloc(bool AAbonner, TParametresBase &ABloc, const QStringList &ACles,
                              const TMethode<TypeSurModificationBloc> &ACallback) {
    // Each key has its own subscription, so the call that unsubscribes must pass the same keys and
    // callback as the one that subscribed.
    if (!ABloc.Publisher()) return;
    for (const QString &cle : ACles)
        ABloc.Publisher()->GestionAbonnementParametreBase(AAbonner, ACallback, &ABloc, cle,
                                                          cNotifApresModification);
}
