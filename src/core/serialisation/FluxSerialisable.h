#pragma once

#include "core/serialisation/Flux.h"
#include "core/serialisation/ObjetSerialisable.h"

// A byte stream that travels as an object: its length, its bytes, then its position
// (64-bit). Only the binary formatters can write and read it. Not counted: its owner
// deletes it.
class TFluxSerialisable : public TBytesStream, public TObjetSerialisableNonCompte {
public:
    TFluxSerialisable() = default;
    explicit TFluxSerialisable(const QByteArray &AOctets) : TBytesStream(AOctets) {}

    static TClass ClassType();
    TClass ClasseObjet() const override { return ClassType(); }

    // Without IBinaryFormatter on the formatter: EIntfCastError.
    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;

    // A TInstanciateurFluxSerialisable, under IInstanciateur only.
    template <class C> static void DeclarerInstanciateur(const TPtr<IMetaInfoClasse> &AMetaInfo);

    TAV_DETAIL_META_INFO_CLASSE(TFluxSerialisable)
};

class TInstanciateurFluxSerialisable : public TInstanciateurParFabrique {
    TAV_CLASSE(TInstanciateurFluxSerialisable, TInstanciateurParFabrique)
public:
    using TInstanciateurParFabrique::TInstanciateurParFabrique;
};

template <class C>
void TFluxSerialisable::DeclarerInstanciateur(const TPtr<IMetaInfoClasse> &AMetaInfo) {
    AttacherInstanciateurParFabrique<TInstanciateurFluxSerialisable>(
        AMetaInfo, C::ClassType(), []() -> IInterface * { return (new C)->CommeInterface(); });
}
