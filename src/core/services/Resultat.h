#pragma once

#include "core/serialisation/ExceptionSerialisable.h"
#include "core/serialisation/ObjetSerialisable.h"

#include <QList>
#include <QString>

#include <memory>

class EResultat;

// The outcome of a service operation: a tree of results that can signal an error or a
// cancellation, carry a message and hold sub-results (one per row or sub-operation). It
// travels back inside the reply like any object parameter.
struct IResultat : IInterface {
    TAV_GUID("{AC15BF1D-9D54-4066-8558-52E28EF62EC8}")
    virtual QString GetMessage() = 0;
    virtual bool EstErreur() = 0;
    virtual bool EstAnnulation() = 0;
    virtual int32_t NombreResultatsFils() = 0;
    // A copy of the direct sub-results.
    virtual QList<TPtr<IResultat>> GetResultatsFils() = 0;
    // Every descendant, depth first, the result itself left out.
    virtual QList<TPtr<IResultat>> GetTousLesResultatsFils() = 0;
    // A new EResultatAnnulation for a cancellation, else a new EResultat, carrying this
    // result; the caller raises it (Relancer).
    virtual std::unique_ptr<EResultat> CreerException() = 0;
    // An empty reference is ignored.
    virtual void AjouterResultatFils(const TPtr<IResultat> &AResultat) = 0;
    // Appends this result to the parent's sub-results; nothing without a parent.
    virtual void AjouterA(const TPtr<IResultat> &AParent) = 0;
};

struct IResultatAvecTitre : IInterface {
    TAV_GUID("{1EAFF3FC-B25F-42B0-81AA-AFA9D7773B01}")
    virtual QString GetTitre() = 0;
};

struct IErreur : IResultat {
    TAV_GUID("{7EDE7C0D-59E9-48A2-9F86-DB5750D81117}")
    // An empty parent first becomes a new TErreur with the message; then this error is
    // appended to the parent's sub-results.
    virtual void AjouterAErreur(TPtr<IErreur> &AParent, const QString &AMessage) = 0;
};

struct IExceptionAvecResultat : IInterface {
    TAV_GUID("{C275F90D-68F5-418E-82DF-A3280560C496}")
    virtual TPtr<IResultat> GetResultat() = 0;
};

// The base of every business result, freed at its last release (an instance being read
// is not, until the reader hands it to its references). Stored form: the count of
// sub-results, then each of them as an object.
class TResultat : public TObjetSerialisable, public IResultat {
    TAV_INTERFACES(TResultat, TObjetSerialisable, IResultat)
    TAV_CLASSE_SERIALISABLE(TResultat, TObjetSerialisable)
public:
    explicit TResultat(bool AAutoLiberer = true);
    void Destroy() override;

    // The result as IResultat: errors carry IResultat's entries twice (through IErreur),
    // and every reference to one result goes through this one.
    IResultat *CommeResultat() { return static_cast<IResultat *>(this); }

    QString GetMessage() override { return {}; }
    bool EstErreur() override { return false; }
    bool EstAnnulation() override { return false; }
    std::unique_ptr<EResultat> CreerException() override;
    int32_t NombreResultatsFils() override { return int32_t(FResultatsFils.size()); }
    QList<TPtr<IResultat>> GetResultatsFils() override { return FResultatsFils; }
    QList<TPtr<IResultat>> GetTousLesResultatsFils() override;
    void AjouterResultatFils(const TPtr<IResultat> &AResultat) override;
    void AjouterA(const TPtr<IResultat> &AParent) override;

    // Objects read that are not results are dropped.
    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;

private:
    QList<TPtr<IResultat>> FResultatsFils;
};

class TResultatAvecTitre : public TResultat, public IResultatAvecTitre {
    TAV_INTERFACES(TResultatAvecTitre, TResultat, IResultatAvecTitre)
    TAV_CLASSE_SERIALISABLE(TResultatAvecTitre, TResultat)
public:
    using TResultat::TResultat;
    QString GetTitre() override { return {}; }
};

// An error without a message of its own.
class TErreur_ : public TResultat, public IErreur {
    TAV_INTERFACES(TErreur_, TResultat, IErreur)
    TAV_CLASSE_SERIALISABLE(TErreur_, TResultat)
public:
    using TResultat::TResultat;

    // IErreur carries IResultat's entries a second time.
    QString GetMessage() override { return TResultat::GetMessage(); }
    bool EstErreur() override { return true; }
    bool EstAnnulation() override { return TResultat::EstAnnulation(); }
    std::unique_ptr<EResultat> CreerException() override { return TResultat::CreerException(); }
    int32_t NombreResultatsFils() override { return TResultat::NombreResultatsFils(); }
    QList<TPtr<IResultat>> GetResultatsFils() override { return TResultat::GetResultatsFils(); }
    QList<TPtr<IResultat>> GetTousLesResultatsFils() override {
        return TResultat::GetTousLesResultatsFils();
    }
    void AjouterResultatFils(const TPtr<IResultat> &AResultat) override {
        TResultat::AjouterResultatFils(AResultat);
    }
    void AjouterA(const TPtr<IResultat> &AParent) override { TResultat::AjouterA(AParent); }
    void AjouterAErreur(TPtr<IErreur> &AParent, const QString &AMessage) override;
};

// The plain error with a message. Stored form: that of TResultat, then the message.
class TErreur : public TErreur_ {
    TAV_CLASSE_SERIALISABLE(TErreur, TErreur_)
public:
    explicit TErreur(bool AAutoLiberer = true);
    explicit TErreur(const QString &AMessage);
    // A literal would pick the Boolean constructor.
    TErreur(const char *) = delete;

    QString GetMessage() override { return FMessage; }

    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;

private:
    QString FMessage;
};

class TErreurAnnulation : public TErreur {
    TAV_CLASSE_SERIALISABLE(TErreurAnnulation, TErreur)
public:
    using TErreur::TErreur;
    bool EstAnnulation() override { return true; }
};

// The exception that carries a result; its message is the result's. Stored form: the
// message, then the result as an object.
class EResultat : public EExceptionSerialisable, public IExceptionAvecResultat {
    TAV_CLASSE_EXCEPTION_SERIALISABLE(EResultat, EExceptionSerialisable)
public:
    explicit EResultat(const TPtr<IResultat> &AResultat);
    // The form the serialisable exceptions are made from (an empty result).
    explicit EResultat(const QString &AMessage);
    EResultat(const EResultat &) = default;
    ~EResultat() override;

    HRESULT QueryInterface(const TGUID &AIID, void **AObj) override {
        return EExceptionSerialisable::QueryInterface(AIID, AObj);
    }
    int32_t _AddRef() override { return 1; }
    int32_t _Release() override { return 1; }
    TPtr<IResultat> GetResultat() override { return FResultat; }
    const TPtr<IResultat> &Resultat() const { return FResultat; }

    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;

    // Instances read back start with an empty result.
    template <class C> static void DeclarerInstanciateur(const TPtr<IMetaInfoClasse> &AMetaInfo);

protected:
    bool TrouverInterface(const TGUID &AIID, void **AObj) override;

private:
    TPtr<IResultat> FResultat;
};

class EResultatAnnulation : public EResultat {
    TAV_CLASSE_EXCEPTION_SERIALISABLE(EResultatAnnulation, EResultat)
public:
    using EResultat::EResultat;
};

class TInstanciateurEResultat : public TInstanciateurParFabrique {
    TAV_CLASSE(TInstanciateurEResultat, TInstanciateurParFabrique)
public:
    using TInstanciateurParFabrique::TInstanciateurParFabrique;
};

template <class C> void EResultat::DeclarerInstanciateur(const TPtr<IMetaInfoClasse> &AMetaInfo) {
    AttacherInstanciateurParFabrique<TInstanciateurEResultat>(
        AMetaInfo, C::ClassType(),
        []() -> IInterface * { return (new C(TPtr<IResultat>()))->CommeInterface(); });
}

// Result exceptions of the files of a base: each is made from an error (TErreur) whose
// message it shows.
TAV_EXCEPTION_SERIALISABLE(EExceptionVerrouillageFichier, EResultat)
TAV_EXCEPTION_SERIALISABLE(EExceptionArretServeurNecessaire, EResultat)
TAV_EXCEPTION_SERIALISABLE(EExceptionLectureFichier, EResultat)

// A new result of the class C.
template <class C, class... A> TPtr<IResultat> CreerResultat(A &&...AArguments) {
    return TPtr<IResultat>(Creer<C>(std::forward<A>(AArguments)...)->CommeResultat());
}

// The exception of the result class C made from a new TErreur with AMessage.
template <class C> C ExceptionDeErreur(const QString &AMessage) {
    return C(CreerResultat<TErreur>(AMessage));
}

// Declares the result, error and result-exception classes.
void DeclarerResultats();
