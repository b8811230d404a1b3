#pragma once

// The vocabulary shared by the external files of a school base (photos, attached
// documents kept as physical files beside the base, one sub-folder per genre): a genre's
// settings, the result of an operation on an external file, and the configuration
// interfaces.

#include "core/objets/ObjetInterfacable.h"
#include "core/services/Resultat.h"

#include <QString>

#include <cstdint>

class TAssociationCardinalObjet;
class TBaseXi;

enum TypeOptionGenreFichierExterne : uint8_t {
    OGFEX_ASynchroniser = 0,
    OGFEX_SuppressionFichiersObsoletes = 1,
    OGFEX_APublier = 2,
};
// Bit n: ordinal n.
using TypeOptionsGenreFichierExterne = uint8_t;
constexpr TypeOptionsGenreFichierExterne
OptionGenreFichierExterne(TypeOptionGenreFichierExterne AOption) {
    return TypeOptionsGenreFichierExterne(1u << AOption);
}

// Filled by the configuration, which owns it.
class TInfosGenreFichierExterne : public TObjetInterfacable {
    TAV_CLASSE(TInfosGenreFichierExterne, TObjetInterfacable)
public:
    TInfosGenreFichierExterne() : TObjetInterfacable(false) {}

    uint32_t Genre = 0;
    QString RepertoireRacinePrincipal;
    QString SousRepertoireGenre;
    TypeOptionsGenreFichierExterne Options = 0;

    // The sub-folder inside the main root, made absolute; the sub-folder alone when the root
    // is empty or the sub-folder is absolute ("/", a drive "X:" or a share "\\").
    QString RepertoireRacine() const;
};

struct IResultatFichierExterne : IInterface {
    TAV_GUID("{C3A81F5E-92D7-4B06-8E4A-1D6F3B7C9E28}")
    virtual uint8_t GetCode() = 0;

protected:
    ~IResultatFichierExterne() = default;
};

// The result of an operation on an external file, and the error it raises when it fails.
// Stored: the result's own fields, the code as a Cardinal, the detail.
class TResultatFichierExterne : public TResultat, public IResultatFichierExterne {
    TAV_INTERFACES(TResultatFichierExterne, TResultat, IResultatFichierExterne)
    TAV_CLASSE_SERIALISABLE(TResultatFichierExterne, TResultat)
public:
    explicit TResultatFichierExterne(bool AAutoLiberer = true) : TResultat(AAutoLiberer) {}

    uint8_t Code = 0;
    QString Detail;

    uint8_t GetCode() override { return Code; }
    // The code's text, with " (detail)" when there is one.
    QString GetMessage() override;
    bool EstErreur() override { return Code != 0; }
    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    // A code beyond a byte keeps its low byte.
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;

    // 0 to 9 their own texts; any other "Erreur indéterminée".
    static QString MessageDuCode(uint8_t ACode);
    // Raises the exception that carries a new result of ACode and ADetail.
    [[noreturn]] static void LeverErreur(uint8_t ACode, const QString &ADetail = {});
};

// The external-file configuration of one base.
struct IConfigurationFichierExterne : IInterface {
    TAV_GUID("{5E94B2C7-1A3F-4D68-B07E-8C2D4F6A1B93}")
    // Nil when the genre has no external files; the configuration keeps it.
    virtual TInfosGenreFichierExterne *InfosGenre(uint32_t AGenre) = 0;
    // Genre numbers to their settings, owned.
    virtual TAssociationCardinalObjet *ListeInfosGenres() = 0;
    // Emptied, then one entry per genre that has external files; AArgument is the
    // implementing class's.
    virtual void Initialiser(const TPtr<IInterface> &AArgument) = 0;
    // The sub-folder "_SysTransaction".
    virtual QString RepertoireTransactions() = 0;

protected:
    ~IConfigurationFichierExterne() = default;
};

struct IInstanciateurConfigurationFichierExterne : IInterface {
    TAV_GUID("{A7D03E61-5C9B-4F82-9A14-E6B28C5D7F30}")
    virtual TPtr<IConfigurationFichierExterne> CreerConfiguration() = 0;

protected:
    ~IInstanciateurConfigurationFichierExterne() = default;
};

// A configuration on the client side (the one that unpacks an archive).
struct IConfigurationFichierExterneClient : IInterface {
    TAV_GUID("{2B6F8D94-E3A1-4C57-8D09-F4A7B1C6E582}")

protected:
    ~IConfigurationFichierExterneClient() = default;
};

struct IControleurModificationFichierPhysique : IInterface {
    TAV_GUID("{D81C4A37-6E2B-4F95-A3D0-7B9E5C1F8A46}")
    // True when this process itself creates, writes, renames and deletes the physical files;
    // false when a server does.
    virtual bool EcritureFichiersPhysiques() = 0;

protected:
    ~IControleurModificationFichierPhysique() = default;
};

// Each descendant makes its configuration over the base it keeps.
class TInstanciateurConfigurationFichierExterne : public TObjetInterfacable,
                                                  public IInstanciateurConfigurationFichierExterne {
    TAV_INTERFACES(TInstanciateurConfigurationFichierExterne, TObjetInterfacable,
                   IInstanciateurConfigurationFichierExterne)
    TAV_CLASSE(TInstanciateurConfigurationFichierExterne, TObjetInterfacable)
public:
    // ABase is not owned and must outlive the object.
    explicit TInstanciateurConfigurationFichierExterne(TBaseXi *ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    TBaseXi *Base() const { return FBase; }
    // Here the abstract-method error.
    TPtr<IConfigurationFichierExterne> CreerConfiguration() override;

private:
    TBaseXi *FBase;
};

class TControleurModificationFichierPhysique : public TObjetInterfacable,
                                               public IControleurModificationFichierPhysique {
    TAV_INTERFACES(TControleurModificationFichierPhysique, TObjetInterfacable,
                   IControleurModificationFichierPhysique)
    TAV_CLASSE(TControleurModificationFichierPhysique, TObjetInterfacable)
public:
    // ABase is not owned and must outlive the object.
    explicit TControleurModificationFichierPhysique(TBaseXi *ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    // A base without a store writes its files itself.
    bool EcritureFichiersPhysiques() override;

private:
    TBaseXi *FBase;
};

void DeclarerFichierExterne();
