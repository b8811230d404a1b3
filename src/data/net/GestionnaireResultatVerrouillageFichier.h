#pragma once

// What a base does after each opening mode of its file was refused or obtained.

#include "data/net/InterfacesNetBase.h"

#include "core/objets/ObjetInterfacable.h"

#include <QString>

#include <cstdint>

class TCustomGestionnaireResultatVerrouillageFichier : public TObjetInterfacable,
                                                       public IGestionResultatVerrouillageFichier {
    TAV_INTERFACES(TCustomGestionnaireResultatVerrouillageFichier, TObjetInterfacable,
                   IGestionResultatVerrouillageFichier)
    TAV_CLASSE(TCustomGestionnaireResultatVerrouillageFichier, TObjetInterfacable)
public:
    TCustomGestionnaireResultatVerrouillageFichier() : TObjetInterfacable(true) {}
    void TraiterEchecOuverture(TNetBase *ABase, uint8_t AModeEchoue, uint8_t AModeSuivant,
                               IFichierNetBase *AFichier) override = 0;
    void TraiterModeObtenu(TNetBase *, uint8_t) override {}

    // The file's read-only attribute: no write permission for anyone, links followed.
    // (Write access alone would not do: the system's administrator may write anything.)
    static bool EstEnLectureSeule(const QString &ACheminComplet);

protected:
    // EExceptionVerrouillageFichier explaining why the file at AFichier's full path cannot be
    // written: absent, read only, or held (or rights too narrow).
    [[noreturn]] static void LeverErreurAccesFichier(TNetBase *ABase, IFichierNetBase *AFichier);
};

// The single seat's: asks whether to open in consultation when read-write is refused and read
// only remains, and records the consultation or the holder once a mode is obtained.
class TGestionnaireResultatVerrouillageFichierDodudadiv
    : public TCustomGestionnaireResultatVerrouillageFichier {
    TAV_CLASSE(TGestionnaireResultatVerrouillageFichierDodudadiv,
               TCustomGestionnaireResultatVerrouillageFichier)
public:
    // A refusal the user chose raises with no message; the last mode refused without a
    // question raises with the explanation, so the user learns why the base did not open.
    void TraiterEchecOuverture(TNetBase *ABase, uint8_t AModeEchoue, uint8_t AModeSuivant,
                               IFichierNetBase *AFichier) override;
    void TraiterModeObtenu(TNetBase *ABase, uint8_t AMode) override;
};

// The auxiliary bases': every refusal is explained.
class TGestionnaireResultatVerrouillageFichierAuxiliaire
    : public TCustomGestionnaireResultatVerrouillageFichier {
    TAV_CLASSE(TGestionnaireResultatVerrouillageFichierAuxiliaire,
               TCustomGestionnaireResultatVerrouillageFichier)
public:
    void TraiterEchecOuverture(TNetBase *ABase, uint8_t, uint8_t,
                               IFichierNetBase *AFichier) override {
        LeverErreurAccesFichier(ABase, AFichier);
    }
};
