/*
 * Turns a parameter block, a kind and a suffix into an event name, and publishes or subscribes
 * under it. Both sides build the path through EvenementParametreBase, so a callback hears a
 * publication when the resulting names agree.
 */
#include "data/publication/PublisherParametresBase.h"

#include "core/objets/ObjetInterfacable.h"

QString TPublisherParametresBase::TexteGenreNotification(TypeOperation AGenre) {
    static const char16_t *const textes[] = {
        u"NotifGenerique",    u"AvantCreation",    u"ApresCreation",   u"AvantModification",
        u"ApresModification", u"AvantSuppression", u"ApresSuppression"};
    // The kind is the index, so the order of the texts must follow the values of TypeOperation.
    return AGenre < std::size(textes) ? QString::fromUtf16(textes[AGenre]) : QString();
}

QString TPublisherParametresBase::NomEvenementParametreBase(const TObjetInterfacable *ABloc,
                                                            TypeOperation AGenre,
                                                            const QString &ASuffixe) {
    // For class name TBloc, kind 3 and suffix X, the name is PARAMBASETBlocAvantModificationX. A
    // nil block just leaves the class name out.
    QString nom = QStringLiteral("PARAMBASE") + (ABloc ? ABloc->ClassName() : QString());
    if (AGenre != cNotifGenerique) nom += TexteGenreNotification(AGenre);
    return nom + ASuffixe;
}

void TPublisherParametresBase::NotifierParametreBase(const TObjetInterfacable *ABloc,
                                                     TypeOperation AGenre, const QString &ASuffixe,
                                                     const void *AArgument) {
    Notifier(EvenementParametreBase(ABloc, AGenre, ASuffixe), AArgument);
}

bool TPublisherParametresBase::GestionAbonnementParametreBase(
    bool AAbonner, const TypeCallbackNotification &ACallback, const TObjetInterfacable *ABloc,
    const QString &ASuffixe, TypeOperation AGenre) {
    const TCheminEvenement e = EvenementParametreBase(ABloc, AGenre, ASuffixe);
    return AAbonner ? Abonner(e, ACallback) : Desabonner(e, ACallback);
}
