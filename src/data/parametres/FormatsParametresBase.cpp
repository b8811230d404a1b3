/*
 * Chooses how an object is written or read under two formats, persistence and rollback. When the
 * object supports the format's marker interface, its own operation does the whole work; otherwise
 * the call falls back to TFSElements. Writing and reading make the same test, so an object takes
 * the same route both ways.
 */
#include "data/parametres/FormatsParametresBase.h"

#include "core/objets/MetaInfo.h"

namespace {

// Calls the operation of the marker I on AObjet when it has I; answers whether it had.
template <class I, void (I::*Operation)(IFormatter *, TClass)>
bool AppelerMarqueur(TClass AFormat, IInterface *AObjet, IFormatter *AFormateur) {
    TPtr<I> i;
    // False means that nothing has been written or read yet, so the caller can still start the
    // fallback from the same position.
    if (!Supports(AObjet, i)) return false;
    (i.get()->*Operation)(AFormateur, AFormat);
    return true;
}

using IPersistance = IFSPersistanceParametresBase;
using IRollback = IFSRollbackTransaction;

} // namespace

void TFSPersistanceParametresBase::Serialiser(TClass AFormat, IInterface *AObjet,
                                              IFormatter *AFormateur) {
    // The condition itself does the writing. An exception from the object's operation goes
    // straight to the caller, without a try at the element form.
    if (!AppelerMarqueur<IPersistance, &IPersistance::SerialiserPersistance>(AFormat, AObjet,
                                                                             AFormateur))
        TFSElements::Serialiser(AFormat, AObjet, AFormateur);
}

// The route depends on the object being filled, not on the data, so that object must support the
// marker exactly when the written one did.
void TFSPersistanceParametresBase::Deserialiser(TClass AFormat, IInterface *AObjet,
                                                IFormatter *AFormateur) {
    if (!AppelerMarqueur<IPersistance, &IPersistance::DeserialiserPersistance>(AFormat, AObjet,
                                                                               AFormateur))
        TFSElements::Deserialiser(AFormat, AObjet, AFormateur);
}

void TFSRollbackTransaction::Serialiser(TClass AFormat, IInterface *AObjet,
                                        IFormatter *AFormateur) {
    // The markers do not replace each other: an object with only IFSPersistanceParametresBase is
    // written here element by element.
    if (!AppelerMarqueur<IRollback, &IRollback::SerialiserInstantane>(AFormat, AObjet, AFormateur))
        TFSElements::Serialiser(AFormat, AObjet, AFormateur);
}

void TFSRollbackTransaction::Deserialiser(TClass AFormat, IInterface *AObjet,
                                          IFormatter *AFormateur) {
    if (!AppelerMarqueur<IRollback, &IRollback::DeserialiserInstantane>(AFormat, AObjet,
                                                                        AFormateur))
        TFSElements::Deserialiser(AFormat, AObjet, AFormateur);
}

void DeclarerInterfacesFormatsParametresBase() {
    TSingletonMetaInfo::GetMetaInfo(IFSPersistanceParametresBase::IID,
                                    QStringLiteral("IFSPersistanceParametresBase"));
    TSingletonMetaInfo::GetMetaInfo(IFSRollbackTransaction::IID,
                                    QStringLiteral("IFSRollbackTransaction"));
}
