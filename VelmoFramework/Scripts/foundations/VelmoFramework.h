#pragma once

// The whole utility library. Source files may include this; a header includes only the family it uses.

#include "VelmoFramework/Scripts/foundations/Array.h"
#include "VelmoFramework/Scripts/foundations/CaricatoreSceneAsync.h"
#include "VelmoFramework/Scripts/foundations/Colori.h"
#include "VelmoFramework/Scripts/foundations/Condizioni.h"
#include "VelmoFramework/Scripts/foundations/Conversioni.h"
#include "VelmoFramework/Scripts/foundations/DateTime.h"
#include "VelmoFramework/Scripts/foundations/Enumerazioni.h"
#include "VelmoFramework/Scripts/foundations/Fisica.h"
#include "VelmoFramework/Scripts/foundations/Geometria.h"
#include "VelmoFramework/Scripts/foundations/Messaggi.h"
#include "VelmoFramework/Scripts/foundations/Numeri.h"
#include "VelmoFramework/Scripts/foundations/Oggetti.h"
#include "VelmoFramework/Scripts/foundations/PacchettoSalvataggio.h"
#include "VelmoFramework/Scripts/foundations/Piattaforma.h"
#include "VelmoFramework/Scripts/foundations/PosizioniCasuali.h"
#include "VelmoFramework/Scripts/foundations/Testo.h"
#include "VelmoFramework/Scripts/foundations/ValoriCasuali.h"
#include "VelmoFramework/Scripts/foundations/Vettori.h"
